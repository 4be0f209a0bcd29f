#pragma once

#include <chrono>

namespace dudezaru {

using namespace std::chrono_literals;

/// Game time. `300ms` and `0.3s` both convert to it.
using Millis = std::chrono::duration<double, std::milli>;

/// One frame of a clip's timeline.
inline constexpr Millis kTimelineFrame{1000.0 / 40};
/// One displayed frame.
inline constexpr Millis kDisplayFrame{1000.0 / 60};

} // namespace dudezaru
