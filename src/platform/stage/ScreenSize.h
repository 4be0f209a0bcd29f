#pragma once

#include <string_view>

namespace dudezaru {

/// A size in pixels.
struct ScreenSize {
    int width = 640;
    int height = 960;

    bool operator==(const ScreenSize&) const = default;

    /// From a text such as "1080x2340". Throws `std::invalid_argument` for any other text, and for
    /// a size or a shape that the art does not fill.
    static ScreenSize parse(std::string_view text);
};

} // namespace dudezaru
