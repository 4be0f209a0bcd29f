#pragma once

#include "platform/stage/Geometry.h"
#include "platform/stage/Image.h"

#include <memory>

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier)

namespace dudezaru {

/// A still drawing, in the coordinates of its clip. It never changes once made.
class Picture {
public:
    virtual ~Picture() = default;

    /// Around all that is drawn.
    virtual Rect bounds() const = 0;
    /// `current` is the colour of the nearest swatch.
    virtual void draw(cairo_t* cr, Color current) const = 0;
    virtual bool usesCurrentColor() const { return false; }
    /// True if something is drawn at `point`.
    virtual bool contains(Point point) const { return bounds().contains(point); }
    /// Readies what `contains` needs, so that the first touch finds it done. It may be called
    /// from any thread.
    virtual void prepareContains() const {}

    /// The pixels `area` of the picture magnified by `scale`.
    Image rasterise(const Rect& area, Point scale, Color current) const;
};

/// Pixels stretched over a rectangle.
std::shared_ptr<const Picture> pictureOf(Image image, const Rect& area);

} // namespace dudezaru
