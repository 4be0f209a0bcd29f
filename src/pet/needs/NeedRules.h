#pragma once

#include <limits>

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

/// The least and the most that the rules below and the care of the pet let each need reach:
/// care caps them at 100 but for satiety, one food sets energy to 100.9, and a newborn's health
/// starts above 100.
inline constexpr NeedLevels kLeastNeeds{};
inline constexpr NeedLevels kMostNeeds{.fame = std::numeric_limits<double>::max(),
                                       .felicita = 100,
                                       .energia = 100.9,
                                       .salute = kNeedsAtBirth.salute,
                                       .igiene = 100,
                                       .bagno = 99 + AGGBAGNO};

/// Experience within a level: each full 100 is a level, so after a gain it is always below this.
inline constexpr double kXpPerLevel = 100;
/// Trust rises only while it is 100 or less, and by 5 at the most (a toilet refused).
inline constexpr double kMostTrust = 105;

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
