/*
 * Draws the wanted part of a picture into pixels once, then measures the result. The constructor
 * magnifies the part, rasterises it, trims wide empty borders and last looks for a fully opaque
 * rectangle.
 */
#include "platform/stage/Raster.h"

#include <algorithm>
#include <span>

namespace dudezaru {
namespace {

std::span<const std::uint32_t> rowOf(const Image& image, int y) {
    return {image.pixels.begin() + std::ptrdiff_t{y} * image.width,
            static_cast<std::size_t>(image.width)};
}

/// Around the pixels that are not empty; at least one pixel.
Rect drawnPartOf(const Image& image) {
    const auto drawn = [](std::uint32_t pixel) { return pixel != 0; };
    Rect part;
    for (int y = 0; y < image.height; ++y) {
        const auto row = rowOf(image, y);
        const auto left = std::find_if(row.begin(), row.end(), drawn);
        // Searching backwards stops at `left`. In an empty row both ends meet at the row's end,
        // which gives a width of 0.
        const auto right = std::find_if(row.rbegin(), std::reverse_iterator(left), drawn).base();
        part = part.united({static_cast<double>(left - row.begin()), static_cast<double>(y),
                            static_cast<double>(right - left), 1});
    }
    return part.empty() ? Rect{0, 0, 1, 1} : part;
}

Image cropped(const Image& image, const Rect& part) {
    Image piece(static_cast<int>(part.width), static_cast<int>(part.height));
    auto out = piece.pixels.begin();
    for (int y = 0; y < piece.height; ++y) {
        const auto row = rowOf(image, y + static_cast<int>(part.y));
        out = std::copy_n(row.begin() + static_cast<int>(part.x), piece.width, out);
    }
    return piece;
}

/// The opaque run of the middle row, for as many rows up and down as have all of it.
Rect solidPartOf(const Image& image) {
    constexpr int kLeastSide = 128;
    if (image.width < kLeastSide || image.height < kLeastSide) {
        return {};
    }
    // Alpha is the top byte, so this holds only when it is 255.
    const auto opaque = [](std::uint32_t pixel) { return pixel >= 0xFF000000U; };
    int top = image.height / 2;
    // Taken before `top` moves, since its run sets the width that the other rows must match.
    // Without an opaque pixel the width is 0, every row passes, and the result has height but no
    // area.
    const auto middle = rowOf(image, top);
    const auto first = std::find_if(middle.begin(), middle.end(), opaque);
    const auto left = first - middle.begin();
    const auto width = std::find_if_not(first, middle.end(), opaque) - first;
    const auto solid = [&](int y) {
        const auto run = rowOf(image, y).begin() + left;
        return std::all_of(run, run + width, opaque);
    };
    int bottom = top + 1;
    while (top > 0 && solid(top - 1)) {
        --top;
    }
    while (bottom < image.height && solid(bottom)) {
        ++bottom;
    }
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(width),
            static_cast<double>(bottom - top)};
}

} // namespace

// The members are initialised in the order of their declaration, and each step needs the ones
// before it: `area` reads `scale` and `part`, and `image` reads `area`.
Raster::Raster(const Picture& picture, const Rect& wanted, Point magnification, Color color)
    : scale(magnification), current(color), part(wanted),
      area(Matrix::scaling(scale.x, scale.y).map(part).roundedOut()),
      image(picture.rasterise(area, scale, color)) {
    // librsvg's measure can be far too generous, and empty pixels cost at every repaint.
    const Rect drawn = drawnPartOf(image);
    // Of 100 × 100 pixels, a drawn part of 80 × 100 is worth a copy, while one of 95 × 100 is left
    // as it is.
    if (drawn.area() < 0.9 * area.area()) {
        image = cropped(image, drawn);
        // `drawn` counts from the image's corner, so adding it keeps each pixel in its place.
        // `part` stays as wanted, because the cache asks it what this raster covers.
        area = {area.x + drawn.x, area.y + drawn.y, drawn.width, drawn.height};
    }
    // Measured after the crop, as it is in the pixels of the final image.
    solid = solidPartOf(image);
}

} // namespace dudezaru
