#pragma once

#include "platform/Handle.h"
#include "platform/stage/Geometry.h"
#include "platform/stage/Image.h"

#include <cairo.h>

/// What the stage's own sources share in their use of Cairo.
namespace dudezaru::cairo {

using Context = Handle<cairo_t, cairo_destroy>;
using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Pattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

/// A surface over the pixels of `image`, which must outlive it.
inline Surface surfaceOver(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width,
                                                       image.height, image.width * 4));
}

inline void setColor(cairo_t* cr, Color color, double alpha = 1) {
    const auto channel = [&](unsigned shift) { return ((color >> shift) & 0xFFU) / 255.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), alpha);
}

inline void clipTo(cairo_t* cr, const Rect& rect) {
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr);
}

} // namespace dudezaru::cairo
