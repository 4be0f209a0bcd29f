#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/// How the filter mixes the four pixels around a sample. Each form gives the same bits; the plain
/// one is what a processor without SSE2 runs, and is built everywhere so that the two are compared.
namespace dudezaru::detail {

/// Positions between pixels are counted in this many steps.
inline constexpr std::uint32_t kSteps = 256;
/// Two channels of a pixel, each with a free byte above it.
inline constexpr std::uint32_t kPair = 0x00FF00FF;

/// The colour `steps` of the way from `from` to `to`, two channels at a time.
inline std::uint32_t mix(std::uint32_t from, std::uint32_t to, std::uint32_t steps) {
    const auto pair = [steps](std::uint32_t one, std::uint32_t other) {
        return ((one & kPair) * (kSteps - steps) + (other & kPair) * steps) / kSteps & kPair;
    };
    return pair(from, to) | pair(from >> 8, to >> 8) << 8;
}

/// The four pixels around a sample mixed `across` steps to the right and `down` steps down: the
/// pairs side by side are `top` and `bottom`, the left one in the lower half.
inline std::uint32_t mixFourPlainly(std::uint64_t top, std::uint64_t bottom, std::uint32_t across,
                                    std::uint32_t down) {
    return mix(
        mix(static_cast<std::uint32_t>(top), static_cast<std::uint32_t>(top >> 32), across),
        mix(static_cast<std::uint32_t>(bottom), static_cast<std::uint32_t>(bottom >> 32), across),
        down);
}

#if defined(__SSE2__)
/// The same, with all eight channels of a pair at once: the same sums to the same bits.
inline std::uint32_t mixFourInSse2(std::uint64_t top, std::uint64_t bottom, std::uint32_t across,
                                   std::uint32_t down) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i lower =
        _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    const auto weight = [](std::uint32_t steps) {
        return _mm_set1_epi16(static_cast<short>(steps));
    };
    const auto between = [](__m128i one, __m128i other, __m128i oneWeight, __m128i otherWeight) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(one, oneWeight), _mm_mullo_epi16(other, otherWeight)), 8);
    };
    // Across first, the upper pair and the lower at once, then down.
    const __m128i rows = between(_mm_unpacklo_epi64(upper, lower), _mm_unpackhi_epi64(upper, lower),
                                 weight(kSteps - across), weight(across));
    const __m128i mixed =
        between(rows, _mm_srli_si128(rows, 8), weight(kSteps - down), weight(down));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
}
#endif

/// The form that this build runs.
inline std::uint32_t mixFour(std::uint64_t top, std::uint64_t bottom, std::uint32_t across,
                             std::uint32_t down) {
#if defined(__SSE2__)
    return mixFourInSse2(top, bottom, across, down);
#else
    return mixFourPlainly(top, bottom, across, down);
#endif
}

} // namespace dudezaru::detail
