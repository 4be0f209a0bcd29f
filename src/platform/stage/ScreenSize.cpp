/*
 * Reads a screen size from text and refuses whatever is malformed or outside the shapes that the
 * backdrops can fill.
 */
#include "platform/stage/ScreenSize.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace dudezaru {

ScreenSize ScreenSize::parse(std::string_view text) {
    constexpr int kSmallest = 120;
    constexpr int kLargest = 4096;
    // The backdrops are 840 units wide and 1500 high.
    constexpr double kWidest = 840.0 / 960;
    constexpr double kNarrowest = 640.0 / 1500;

    ScreenSize size{0, 0};
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.width).ptr;
    // Error codes are not needed: a missing or overflowing number leaves its 0, as in "x960" or
    // "640x", and the range check below rejects it.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.height).ptr != end) {
        throw std::invalid_argument('"' + std::string(text) + "\" is no size such as 640x960");
    }
    // Height needs no lower limit of its own: at 120 wide, the widest shape already demands 138.
    if (size.width < kSmallest || size.height > kLargest || size.width > size.height * kWidest ||
        size.width < size.height * kNarrowest) {
        throw std::invalid_argument(
            "the screen must be upright, between 7:8 and 9:21, at least 120 "
            "pixels wide and at most 4096 high");
    }
    return size;
}

} // namespace dudezaru
