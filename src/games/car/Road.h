#pragma once

#include <array>
#include <limits>

/// The geometry of the road, in the car game's own units. Lanes count from 0, left to right.
namespace dudezaru::road {

struct Lane {
    /// The x of a vehicle at the horizon, and where it leaves the screen.
    double startX;
    double endX;
    /// Traffic in this lane hits a car whose x lies between these two, both included.
    double hitsFrom;
    double hitsTo;
};

inline constexpr double kOpen = std::numeric_limits<double>::infinity();
inline constexpr int kLaneCount = 5;
inline constexpr std::array<Lane, kLaneCount> kLanes{{
    {565, -50, -kOpen, 300},
    {588, 240, 210, 490},
    {611, 520, 390, 670},
    {634, 801, 580, 860},
    {657, 1081, 770, kOpen},
}};

/// The x of the player's car at rest in `lane`.
constexpr double carX(int lane) {
    return 150 + 190.0 * lane;
}

/// True while a vehicle at this y is level with the car.
constexpr bool levelWithCar(double y) {
    return y > 485 && y < 561;
}

} // namespace dudezaru::road
