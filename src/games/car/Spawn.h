#pragma once

#include "platform/Random.h"

#include <vector>

namespace dudezaru {

/// The frames of a vehicle.
enum class VehicleKind {
    BubbleCar = 1,
    Taxi,
    PoliceCar,
    SchoolBus,
    Lorry,
    IceCreamVan,
    Tractor,
    FireEngine,
    RacingCar,
};

/// One call for traffic. It counts for the score whether or not it launches a vehicle.
struct Spawn {
    VehicleKind kind = VehicleKind::BubbleCar;
    int lane = 0;
    bool launches = false;
    bool flashes = false;
};

/// The calls of one spawn tick: one to three, each in a lane of its own, so that two lanes at
/// least stay free.
std::vector<Spawn> generaOstacolo(Random& random);

} // namespace dudezaru
