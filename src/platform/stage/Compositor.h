#pragma once

#include "platform/stage/DisplayList.h"
#include "platform/stage/Layers.h"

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

/// What composing keeps from one part of the screen to the next, and from frame to frame.
struct Composition {
    /// A picture filtered or tinted before Cairo draws it, kept so that its memory is seldom new.
    Image filtered;
    /// Counts each picture or layer filtered straight onto a part of the screen.
    std::size_t straight = 0;
};

/// Gives a step its raster, and with it its place on the screen.
void place(PaintStep& step, std::shared_ptr<const Raster> raster);
/// True if `step`, once placed, is filtered by our own code rather than Cairo's. Turned or
/// stretched, it looks alike to a level or two, in a fraction of the time.
bool filteredQuickly(const PaintStep& step);
/// True if `step` is drawn by our own filter straight onto the screen, as nothing lies between.
bool drawnStraight(const PaintStep& step);
/// From the pixels of the step's raster to the screen's, before `place` rounds it.
Matrix exactly(const PaintStep& step);
/// `matrix` rounded so that a raster of this `size` moves in steps of `1 / steps` of a pixel.
Matrix onFractionsOfPixels(const Matrix& matrix, double size, double steps);
/// The same in steps of a quarter of a pixel. The long tail of an ease, which no eye sees, then
/// causes no repaint.
Matrix onQuarterPixels(const Matrix& matrix, double size);
/// Gives each group the area of the steps in it, and marks those whose pictures are tinted alone.
void measureGroups(DisplayList& list);
/// Paints the `part` of the canvas anew, from the steps that `plan` composes, which have been
/// placed, with its layers and what `kept` holds.
void compose(const Canvas& canvas, const Rect& part, Layers::Plan& plan, Color background,
             Composition& kept);

} // namespace dudezaru
