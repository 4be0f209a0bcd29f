#include "platform/stage/Filter.h"

#include "platform/stage/FourPixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dudezaru {
namespace {

using Pixel = std::uint32_t;
using detail::kPair;

/// Where a sample falls, in 1/65536 of a pixel, counted from half a pixel before the first.
struct Fine {
    static constexpr double kSteps = 65536;

    std::int64_t x;
    std::int64_t y;

    /// The pixel below and to the right of the sample.
    int right() const { return static_cast<int>(x >> 16); }
    int below() const { return static_cast<int>(y >> 16); }
    Pixel acrossSteps() const { return static_cast<Pixel>(x >> 8 & 0xFF); }
    Pixel downSteps() const { return static_cast<Pixel>(y >> 8 & 0xFF); }
};

/// The colour between the four pixels around a sample, given as `detail::mixFour` takes them.
/// Always inlined: the compiler would otherwise call it for each pixel of the filter's loop.
[[gnu::always_inline]] inline Pixel mixed(std::uint64_t top, std::uint64_t bottom, Pixel across,
                                          Pixel down) {
    // Most of a drawing is flat colour, or nothing.
    const auto topLeft = static_cast<Pixel>(top);
    if (top == bottom && top >> 32 == topLeft) {
        return topLeft;
    }
    return detail::mixFour(top, bottom, across, down);
}

/// The colour between the four pixels around `at`. Beyond the image all is clear.
Pixel sample(const Image& image, Fine at) {
    const int right = at.right();
    const int below = at.below();
    if (at.x <= 0 || at.y <= 0 || right > image.width || below > image.height) {
        return 0;
    }
    const auto pixel = [&](int x, int y) -> std::uint64_t {
        return x >= 0 && x < image.width && y >= 0 && y < image.height
                   ? image.pixels[static_cast<std::size_t>(y) *
                                      static_cast<std::size_t>(image.width) +
                                  static_cast<std::size_t>(x)]
                   : 0;
    };
    return mixed(pixel(right - 1, below - 1) | pixel(right, below - 1) << 32,
                 pixel(right - 1, below) | pixel(right, below) << 32, at.acrossSteps(),
                 at.downSteps());
}

/// The same at a point in the image's pixels.
Pixel sample(const Image& image, double x, double y) {
    if (!(x > -0.5 && y > -0.5 && x < image.width + 0.5 && y < image.height + 0.5)) {
        return 0;
    }
    const auto fine = [](double value) {
        return static_cast<std::int64_t>(std::floor((value + 0.5) * Fine::kSteps));
    };
    return sample(image, Fine{fine(x), fine(y)});
}

/// `source` over `target`, both premultiplied, rounded as Cairo rounds.
Pixel over(Pixel target, Pixel source) {
    const Pixel clear = 255 - (source >> 24);
    const auto pair = [clear](Pixel below, Pixel above) {
        Pixel scaled = below * clear + 0x00800080;
        scaled = (scaled + (scaled >> 8 & kPair)) >> 8 & kPair;
        const Pixel sum = scaled + above;
        // Each channel stops at 255.
        return (sum | (0x10000100 - (sum >> 8 & kPair))) & kPair;
    };
    return pair(target & kPair, source & kPair) | pair(target >> 8 & kPair, source >> 8 & kPair)
                                                      << 8;
}

/// Samples the rows of `part` that `matrix` shows of `image`. For each it calls `rowAt(row, first,
/// last)`, which returns where the row's pixels go and learns which of its columns have samples;
/// `put(pixel, sample)` then gives each of those its sample.
template <class RowAt, class Put>
void sampleRows(const Image& image, const Matrix& matrix, const Rect& part, RowAt rowAt, Put put) {
    // More than the steps of a row can stray from their exact places, over thousands of pixels.
    constexpr double kSlack = 1.0 / 16;
    const Matrix back = matrix.inverse() * Matrix::translation(part.x + 0.5, part.y + 0.5);
    const auto width = static_cast<std::size_t>(image.width);
    const Pixel* pixels = image.pixels.data();
    const auto steps = [](double value) {
        return static_cast<std::int64_t>(std::llround(value * Fine::kSteps));
    };
    const Fine step{steps(back.a), steps(back.b)};
    const int columns = static_cast<int>(part.width);
    for (int row = 0; row < static_cast<int>(part.height); ++row) {
        const double x = back.c * row + back.tx;
        const double y = back.d * row + back.ty;
        // The samples that touch the image at all, and those whose four pixels all lie in it.
        int first = 0;
        int last = columns;
        narrowTo(x, back.a, -0.5, image.width + 0.5, 0, first, last);
        narrowTo(y, back.b, -0.5, image.height + 0.5, 0, first, last);
        int innerFirst = first;
        int innerLast = last;
        narrowTo(x, back.a, 0.5 + kSlack, image.width - 0.5 - kSlack, -1, innerFirst, innerLast);
        narrowTo(y, back.b, 0.5 + kSlack, image.height - 0.5 - kSlack, -1, innerFirst, innerLast);
        innerLast = std::max(innerFirst, innerLast);

        Fine at{steps(x + 0.5) + step.x * first, steps(y + 0.5) + step.y * first};
        Pixel* out = rowAt(row, first, std::max(first, last));
        const auto advance = [&] {
            at.x += step.x;
            at.y += step.y;
        };
        int column = first;
        for (; column < innerFirst; ++column, advance()) {
            put(out[column], sample(image, at));
        }
        // Within the image the positions fit 32 bits, which leaves the loop its registers.
        auto fineX = static_cast<std::uint32_t>(at.x);
        auto fineY = static_cast<std::uint32_t>(at.y);
        const auto stepX = static_cast<std::uint32_t>(step.x);
        const auto stepY = static_cast<std::uint32_t>(step.y);
        for (; column < innerLast; ++column, fineX += stepX, fineY += stepY) {
            const Pixel* upper = pixels + (fineY >> 16) * width + (fineX >> 16) - width - 1;
            // Pairs of pixels side by side, read at once.
            std::uint64_t top = 0;
            std::uint64_t bottom = 0;
            std::memcpy(&top, upper, sizeof top);
            std::memcpy(&bottom, upper + width, sizeof bottom);
            put(out[column], mixed(top, bottom, fineX >> 8 & 0xFF, fineY >> 8 & 0xFF));
        }
        at.x += step.x * (innerLast - innerFirst);
        at.y += step.y * (innerLast - innerFirst);
        for (; column < last; ++column, advance()) {
            put(out[column], sample(image, at));
        }
    }
}

} // namespace

void narrowTo(double start, double step, double low, double high, int margin, int& first,
              int& last) {
    if (step == 0) {
        if (!(start > low && start < high)) {
            last = first;
        }
        return;
    }
    const double one = (low - start) / step;
    const double other = (high - start) / step;
    const double end = last;
    const double from = std::clamp(std::floor(std::min(one, other)) - margin, 0.0, end);
    const double to = std::clamp(std::ceil(std::max(one, other)) + margin, 0.0, end);
    first = std::max(first, static_cast<int>(from));
    last = std::min(last, static_cast<int>(to));
}

void resample(const Image& image, const Matrix& matrix, const Rect& part, Image& seen) {
    seen.width = static_cast<int>(part.width);
    seen.height = static_cast<int>(part.height);
    seen.pixels.resize(static_cast<std::size_t>(seen.width) *
                       static_cast<std::size_t>(seen.height));
    sampleRows(
        image, matrix, part,
        [&seen](int row, int first, int last) {
            Pixel* out = seen.pixels.data() + static_cast<std::ptrdiff_t>(row) * seen.width;
            std::fill(out, out + first, 0);
            std::fill(out + last, out + seen.width, 0);
            return out;
        },
        [](Pixel& pixel, Pixel sample) { pixel = sample; });
}

void resampleOver(const Image& image, const Matrix& matrix, const Rect& part, std::uint32_t* pixels,
                  int stride) {
    sampleRows(
        image, matrix, part,
        [&](int row, int, int) {
            return pixels + (static_cast<std::ptrdiff_t>(part.y) + row) * (stride / 4) +
                   static_cast<std::ptrdiff_t>(part.x);
        },
        [](Pixel& pixel, Pixel sample) {
            if (sample >= 0xFF000000U) {
                pixel = sample;
            } else if (sample != 0) {
                pixel = over(pixel, sample);
            }
        });
}

void drawOver(const Image& image, int x, int y, Image& target) {
    for (int row = 0; row < image.height; ++row) {
        const Pixel* in = image.pixels.data() + static_cast<std::ptrdiff_t>(row) * image.width;
        Pixel* out = target.pixels.data() + static_cast<std::ptrdiff_t>(y + row) * target.width + x;
        for (int column = 0; column < image.width; ++column) {
            out[column] = over(out[column], in[column]);
        }
    }
}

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
