#pragma once

namespace dudezaru {

/// What one six-second tick takes from a pet that is awake, or adds to its toilet need.
inline constexpr double RIDFAME = 0.008;
inline constexpr double RIDFELICITA = 0.011;
inline constexpr double RIDENERGIA = 0.005;
inline constexpr double RIDSALUTE = 0.002;
inline constexpr double RIDIGIENE = 0.006;
inline constexpr double AGGBAGNO = 0.014;

/// The six needs, in percent.
struct NeedLevels {
    double fame = 0; ///< Satiety; above 100 the pet is over-fed.
    double felicita = 0;
    double energia = 0;
    double salute = 0;
    double igiene = 0;
    double bagno = 0; ///< The only one that is better low.
};

inline constexpr NeedLevels kNeedsAtBirth{.fame = 70.677,
                                          .felicita = 70.677,
                                          .energia = 60.677,
                                          .salute = 100.677,
                                          .igiene = 60.677,
                                          .bagno = 0.001};

/// The needs one tick later.
[[nodiscard]] NeedLevels afterTick(NeedLevels needs, bool asleep);

/// The needs after the game has been away for as long as `ticks` ticks.
[[nodiscard]] NeedLevels afterTimeAway(NeedLevels needs, double ticks, bool asleep);

/// Ten ticks for each whole minute since the game was left, and at least one minute. Times are
/// milliseconds since 1970.
[[nodiscard]] double ticksAway(double leftAt, double now);

/// The whole part of `value`, held within the range of an int; 0 for what is no number.
[[nodiscard]] int wholePart(double value);

} // namespace dudezaru
