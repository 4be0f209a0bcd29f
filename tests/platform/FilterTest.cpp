/*
 * Holds the fast ways of drawing a transformed picture against slower or plainer ones.
 * inPerspective() is first checked against pixels worked out by hand, and then serves as the
 * measure for resample(). What resample() gives is in turn painted by Cairo, to check
 * resampleOver(), which filters and blends in one step. The last test compares the two forms of
 * the four-pixel mix bit by bit.
 */
#include "platform/stage/Filter.h"

#include "platform/stage/Cairo.h"
#include "platform/stage/FourPixels.h"

#include <gtest/gtest.h>
#include <random>

namespace dudezaru {
namespace {

/// The greatest difference between the channels of two pixels.
int distance(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        // The channels become signed before they are subtracted, as an unsigned difference below
        // zero would wrap to a huge number.
        most = std::max(most, std::abs(static_cast<int>(one >> shift & 0xFFU) -
                                       static_cast<int>(other >> shift & 0xFFU)));
    }
    return most;
}

/// Opaque, translucent and clear pixels, each beside others unlike it.
Image patchwork() {
    Image image(23, 17);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Blocks of 4 by 3 pixels take the three kinds in turn along both axes: at (5, 4) the
            // sum is 1 + 1 = 2, which is clear. The colours are premultiplied, so none exceeds its
            // alpha.
            const std::uint32_t pixel = (x / 4 + y / 3) % 3 == 0   ? 0xFF20C040
                                        : (x / 4 + y / 3) % 3 == 1 ? 0x80402010
                                                                   : 0;
            image.pixels[static_cast<std::size_t>(y * image.width + x)] = pixel;
        }
    }
    return image;
}

TEST(Filter, BlendsAtTheEdgesAndLeavesAllBeyondThemClear) {
    const Image image(4, 4, 0xFE8040C0);
    // With its w of 2 divided out, the matrix moves the image half a pixel down.
    const Image seen = inPerspective(image, {.a = 2, .d = 2, .ty = 1, .pw = 2}, {-8, -8, 20, 20});
    for (int y = 0; y < seen.height; ++y) {
        // The image begins at row 8 of the region. Half a pixel down, rows 8 and 12 are each half
        // covered, and every channel is halved: 0xFE to 0x7F, 0x80 to 0x40, 0xC0 to 0x60.
        const std::uint32_t expected = y == 8 || y == 12 ? 0x7F402060
                                       : y > 8 && y < 12 ? 0xFE8040C0
                                                         : 0;
        for (int x = 0; x < seen.width; ++x) {
            ASSERT_EQ(seen.at(x, y), x >= 8 && x < 12 ? expected : 0) << x << ',' << y;
        }
    }
}

TEST(Filter, TurnedPicturesAreSampledAlikeAndDrawnOverTheScreenAsCairoDrawsThem) {
    const Image image = patchwork();
    constexpr std::uint32_t kScreen = 0xFF336699;
    // A plain turn, one past a right angle with uneven scaling, a mirrored one near half a turn,
    // and one so slight that rows stay almost level.
    const Matrix turns[] = {
        Matrix::translation(20.3, 11.7) * Matrix::rotation(30),
        Matrix::translation(30, 30) * Matrix::rotation(-100) * Matrix::scaling(1.5, 0.7),
        Matrix::translation(3.5, 25.25) * Matrix::rotation(179) * Matrix::scaling(-1, 1),
        Matrix::translation(10, 5) * Matrix::rotation(0.5),
    };
    for (const Matrix& matrix : turns) {
        SCOPED_TRACE(testing::Message() << matrix.a << ' ' << matrix.b << ' ' << matrix.tx);
        // A part that cuts the picture, and reaches beyond it.
        const Rect whole = matrix.map(Rect{0, 0, 23, 17}).grown(3).roundedOut();
        const Rect part{whole.x + 2, whole.y, whole.width - 2, whole.height};
        Image seen;
        resample(image, matrix, part, seen);
        const Image expected = inPerspective(image, matrix, part);
        // The sizes must agree before the loop below indexes both images.
        ASSERT_EQ(seen.pixels.size(), expected.pixels.size());
        for (std::size_t at = 0; at < seen.pixels.size(); ++at) {
            // The two filters may round differently, by at most 2 of 255 in a channel.
            ASSERT_LE(distance(seen.pixels[at], expected.pixels[at]), 2) << at;
        }

        // The screen reaches beyond the part by a margin, which must stay as it was.
        constexpr int kMargin = 4;
        const Rect onScreen{kMargin, kMargin, part.width, part.height};
        Image drawn(static_cast<int>(part.width) + 2 * kMargin,
                    static_cast<int>(part.height) + 2 * kMargin, kScreen);
        Image painted = drawn;
        // The added shift takes the corner of the part to (4, 4), inside the margin. The last
        // argument is the length of a row in bytes, at four bytes a pixel.
        resampleOver(image, Matrix::translation(kMargin - part.x, kMargin - part.y) * matrix,
                     onScreen, drawn.pixels.data(), drawn.width * 4);
        const cairo::Surface surface = cairo::surfaceOver(painted);
        const cairo::Surface source = cairo::surfaceOver(seen);
        const cairo::Context context(cairo_create(surface.get()));
        cairo_set_source_surface(context.get(), source.get(), kMargin, kMargin);
        cairo_paint(context.get());
        // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
        cairo_surface_flush(surface.get());
        // Here no difference is allowed, and the margin is compared too, so a write outside the
        // part fails as well.
        ASSERT_TRUE(drawn.pixels == painted.pixels);
    }
}

TEST(Filter, ThePlainMixOfFourPixelsGivesTheSameBitsAsTheSse2One) {
#if defined(__SSE2__)
    // The standard fixes the sequence of this generator for a given seed, so a failing draw comes
    // up again in the next run.
    std::mt19937_64 random(7);
    // Weights at their ends and between, and pixels of every kind: clear, opaque, any bits.
    const auto weight = [&](std::uint64_t draw) {
        // The two lowest bits choose the kind and higher bits give the value, so the two do not
        // depend on each other. One draw in four is exactly 0 or 255.
        return draw % 4 == 0 ? static_cast<std::uint32_t>(draw >> 8 & 1) * 255
                             : static_cast<std::uint32_t>(draw >> 8 & 0xFF);
    };
    const auto pair = [&] {
        const std::uint64_t bits = random();
        const std::uint64_t kind = random() % 4;
        // A draw holds two pixels side by side, and the mask makes both alphas full. Pixels of any
        // bits may have colours above their alpha, and the two forms must agree on those too.
        return kind == 0 ? 0 : kind == 1 ? bits | 0xFF000000FF000000 : bits;
    };
    for (int draw = 0; draw < 1'000'000; ++draw) {
        const std::uint64_t top = pair();
        const std::uint64_t bottom = pair();
        const std::uint32_t across = weight(random());
        const std::uint32_t down = weight(random());
        ASSERT_EQ(detail::mixFourPlainly(top, bottom, across, down),
                  detail::mixFourInSse2(top, bottom, across, down))
            << std::hex << top << ' ' << bottom << std::dec << ' ' << across << ' ' << down;
    }
#else
    GTEST_SKIP() << "built without SSE2";
#endif
}

} // namespace
} // namespace dudezaru
