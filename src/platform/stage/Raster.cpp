#include "platform/stage/Raster.h"

#include <algorithm>

namespace dudezaru {
namespace {

bool opaque(std::uint32_t pixel) {
    return pixel >= 0xFF000000U;
}

/// The opaque run of the middle row, for as many rows up and down as have all of it.
Rect solidPartOf(const Image& image) {
    constexpr int kLeastSide = 128;
    if (image.width < kLeastSide || image.height < kLeastSide) {
        return {};
    }
    const auto row = [&](int y) { return image.pixels.begin() + std::ptrdiff_t{y} * image.width; };
    int top = image.height / 2;
    const auto first = std::find_if(row(top), row(top + 1), opaque);
    const auto left = first - row(top);
    const auto width = std::find_if_not(first, row(top + 1), opaque) - first;
    const auto solid = [&](int y) {
        return std::all_of(row(y) + left, row(y) + left + width, opaque);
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

Raster::Raster(const Picture& picture, const Rect& wanted, Point magnification, Color color)
    : scale(magnification), current(color), part(wanted),
      area(Matrix::scaling(scale.x, scale.y).map(part).roundedOut()),
      image(picture.rasterise(area, scale, color)), solid(solidPartOf(image)) {}

} // namespace dudezaru
