#pragma once

#include <cstdint>
#include <span>

namespace dudezaru {

inline constexpr int kArcadeLevels = 1050;
/// The best that a level can be solved with.
inline constexpr int kMostStars = 3;
/// Every arcade level is played on a board of five by five.
inline constexpr int kArcadeSide = 5;

/// The cells, 1 to 25, that light a level's pattern when pressed in this order on a dark board.
/// Their number is the level's move budget, and the board is never dark again on the way.
/// Empty for a number that is no level.
std::span<const std::uint8_t> arcadeLevel(int level);

} // namespace dudezaru
