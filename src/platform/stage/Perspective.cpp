#include "platform/stage/Perspective.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

/// The four pixels around a sample mixed as `mix` mixes them: the pairs side by side are `top`
/// and `bottom`, the left one in the lower half.
Pixel mixFour(std::uint64_t top, std::uint64_t bottom, Pixel across, Pixel down) {
#if defined(__SSE2__)
    // All eight channels of a pair at once, the same sums to the same bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i lower =
        _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    const auto weight = [](Pixel steps) { return _mm_set1_epi16(static_cast<short>(steps)); };
    const auto between = [](__m128i one, __m128i other, __m128i oneWeight, __m128i otherWeight) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(one, oneWeight), _mm_mullo_epi16(other, otherWeight)), 8);
    };
    // Across first, the upper pair and the lower at once, then down.
    const __m128i rows = between(_mm_unpacklo_epi64(upper, lower), _mm_unpackhi_epi64(upper, lower),
                                 weight(kSteps - across), weight(across));
    const __m128i mixed =
        between(rows, _mm_srli_si128(rows, 8), weight(kSteps - down), weight(down));
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
    return mix(mix(static_cast<Pixel>(top), static_cast<Pixel>(top >> 32), across),
               mix(static_cast<Pixel>(bottom), static_cast<Pixel>(bottom >> 32), across), down);
#endif
}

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

Pixel blend(Pixel topLeft, Pixel topRight, Pixel bottomLeft, Pixel bottomRight, Fine at) {
    if (topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight) {
        return topLeft;
    }
    return mix(mix(topLeft, topRight, at.acrossSteps()),
               mix(bottomLeft, bottomRight, at.acrossSteps()), at.downSteps());
}

/// A sample near the edge of the image, beyond which all is clear.
Pixel sampleAtEdge(const Image& image, Fine at) {
    const int right = at.right();
    const int below = at.below();
    if (at.x <= 0 || at.y <= 0 || right > image.width || below > image.height) {
        return 0;
    }
    const auto pixel = [&](int x, int y) {
        return x >= 0 && x < image.width && y >= 0 && y < image.height
                   ? image.pixels[static_cast<std::size_t>(y) *
                                      static_cast<std::size_t>(image.width) +
                                  static_cast<std::size_t>(x)]
                   : 0;
    };
    return blend(pixel(right - 1, below - 1), pixel(right, below - 1), pixel(right - 1, below),
                 pixel(right, below), at);
}

/// `source` over `target`, both premultiplied, rounded as Cairo rounds.
Pixel over(Pixel target, Pixel source) {
    constexpr Pixel kPair = 0x00FF00FF;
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
            put(out[column], sampleAtEdge(image, at));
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
            const auto topLeft = static_cast<Pixel>(top);
            // Most of a drawing is flat colour, or nothing.
            if (top == bottom && top >> 32 == topLeft) {
                put(out[column], topLeft);
                continue;
            }
            put(out[column], mixFour(top, bottom, fineX >> 8 & 0xFF, fineY >> 8 & 0xFF));
        }
        at.x += step.x * (innerLast - innerFirst);
        at.y += step.y * (innerLast - innerFirst);
        for (; column < last; ++column, advance()) {
            put(out[column], sampleAtEdge(image, at));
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
