#pragma once

#include <cstdint>
#include <random>

namespace dudezaru {

/// The source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(engine_() >> 11U) * 0x1p-53; }
    /// One of `first` to `last`, from one draw.
    int between(int first, int last) {
        return first + static_cast<int>(next() * (last - first + 1));
    }
    /// True when one draw is at most `probability`.
    bool chance(double probability) { return next() <= probability; }

private:
    std::mt19937_64 engine_;
};

} // namespace dudezaru
