#pragma once

#include "platform/stage/Picture.h"

namespace dudezaru {

/// A picture, or a part of it, as pixels.
struct Raster {
    Raster(const Picture& picture, const Rect& wanted, Point magnification, Color color);

    /// Pixels to the picture's unit, along each axis.
    Point scale;
    Color current;
    /// The part of the picture that it holds, in the picture's units.
    Rect part;
    /// The same in magnified units: where its pixels lie.
    Rect area;
    Image image;
    /// Pixels of `image` that are all opaque; empty if they are not worth knowing.
    Rect solid;

    std::size_t bytes() const { return image.pixels.size() * sizeof(std::uint32_t); }
};

} // namespace dudezaru
