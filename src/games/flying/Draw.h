#pragma once

#include "platform/Random.h"

#include <cmath>
#include <optional>

namespace dudezaru {

/// A whole number from `min` to `max` other than `excluded`. It is a real draw, rounded, so each
/// end is half as likely as a number in between.
inline int nRandom(Random& random, int min, int max, std::optional<int> excluded = {}) {
    while (true) {
        const auto drawn = static_cast<int>(std::lround(min + (max - min) * random.next()));
        if (drawn != excluded) {
            return drawn;
        }
    }
}

} // namespace dudezaru
