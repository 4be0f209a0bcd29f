#include "platform/stage/Perspective.h"

#include <gtest/gtest.h>

namespace dudezaru {
namespace {

TEST(Perspective, BlendsAtTheEdgesAndLeavesAllBeyondThemClear) {
    const Image image(4, 4, 0xFE8040C0);
    // With its w of 2 divided out, the matrix moves the image half a pixel down.
    const Image seen = inPerspective(image, {.a = 2, .d = 2, .ty = 1, .pw = 2}, {-8, -8, 20, 20});
    for (int y = 0; y < seen.height; ++y) {
        const std::uint32_t expected = y == 8 || y == 12 ? 0x7F402060
                                       : y > 8 && y < 12 ? 0xFE8040C0
                                                         : 0;
        for (int x = 0; x < seen.width; ++x) {
            ASSERT_EQ(seen.at(x, y), x >= 8 && x < 12 ? expected : 0) << x << ',' << y;
        }
    }
}

} // namespace
} // namespace dudezaru
