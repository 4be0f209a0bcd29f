#pragma once

#include "platform/stage/DisplayList.h"

#include <span>

namespace dudezaru {

/// Pixels to paint on, as 0xFFRRGGBB. They belong to the caller.
struct Canvas {
    std::uint32_t* pixels;
    int width;
    int height;
    /// Bytes from one row to the next.
    int stride;

    static Canvas over(Image& image) {
        return {image.pixels.data(), image.width, image.height, image.width * 4};
    }
    Rect rect() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
};

/// Gives a step its raster, and with it its place on the screen.
void place(PaintStep& step, std::shared_ptr<const Raster> raster);
/// True if `step`, once placed, is filtered by our own code rather than Cairo's. Turned or
/// stretched, it looks alike to a level or two, in a fraction of the time.
bool filteredQuickly(const PaintStep& step);
/// Gives each group the area of the steps in it, and marks those whose pictures are tinted alone.
void measureGroups(DisplayList& list);
/// Paints the `part` of the canvas anew, from steps that have been placed.
void compose(const Canvas& canvas, const Rect& part, std::span<const PaintStep> list,
             Color background);

} // namespace dudezaru
