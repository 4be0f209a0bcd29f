#include "platform/stage/Perspective.h"

namespace dudezaru {
namespace {

using Pixel = std::uint32_t;

/// Positions between pixels are counted in this many steps.
constexpr int kSteps = 256;

/// Works on two channels at a time, each with a free byte above it.
Pixel mix(Pixel from, Pixel to, Pixel steps) {
    constexpr Pixel kPair = 0x00FF00FF;
    const auto pair = [steps](Pixel one, Pixel other) {
        return ((one & kPair) * (kSteps - steps) + (other & kPair) * steps) / kSteps & kPair;
    };
    return pair(from, to) | pair(from >> 8, to >> 8) << 8;
}

/// The colour between the four pixels around a point. Beyond the image all is clear.
Pixel sample(const Image& image, double x, double y) {
    if (!(x > -0.5 && y > -0.5 && x < image.width + 0.5 && y < image.height + 0.5)) {
        return 0;
    }
    const auto fineX = static_cast<Pixel>((x + 0.5) * kSteps);
    const auto fineY = static_cast<Pixel>((y + 0.5) * kSteps);
    const Pixel right = fineX / kSteps;
    const Pixel below = fineY / kSteps;
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    // The column or row before the first wraps round to a huge number.
    const auto at = [&](Pixel column, Pixel row) {
        return column < width && row < height ? image.pixels[row * width + column] : 0;
    };
    const Pixel topLeft = at(right - 1, below - 1);
    const Pixel topRight = at(right, below - 1);
    const Pixel bottomLeft = at(right - 1, below);
    const Pixel bottomRight = at(right, below);
    if (topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight) {
        return topLeft;
    }
    return mix(mix(topLeft, topRight, fineX % kSteps), mix(bottomLeft, bottomRight, fineX % kSteps),
               fineY % kSteps);
}

} // namespace

Image inPerspective(const Image& image, const Matrix& matrix, const Rect& part) {
    const Matrix back = matrix.inverse() * Matrix::translation(part.x + 0.5, part.y + 0.5);
    Image seen(static_cast<int>(part.width), static_cast<int>(part.height));
    auto pixel = seen.pixels.begin();
    for (int row = 0; row < seen.height; ++row) {
        double x = back.c * row + back.tx;
        double y = back.d * row + back.ty;
        double w = back.py * row + back.pw;
        for (int column = 0; column < seen.width; ++column) {
            const double nearness = 1 / w;
            *pixel++ = sample(image, x * nearness, y * nearness);
            x += back.a;
            y += back.b;
            w += back.px;
        }
    }
    return seen;
}

} // namespace dudezaru
