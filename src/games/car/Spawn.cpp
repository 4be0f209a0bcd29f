/*
 * Draws the traffic for one spawn tick as a list of calls, which the caller gets whole and acts
 * on.
 */
#include "games/car/Spawn.h"

#include "games/car/Road.h"

#include <algorithm>

namespace dudezaru {

namespace {

constexpr double kLaunchChance = 0.7;
constexpr double probLuci = 0.15;
/// The chance of a further call after a tick's first and after its second.
constexpr std::array kFurtherChance{0.5, 0.35};

} // namespace

std::vector<Spawn> generaOstacolo(Random& random) {
    std::vector<Spawn> calls;
    do {
        Spawn call;
        call.kind = VehicleKind{random.between(1, static_cast<int>(VehicleKind::RacingCar))};
        // Redraws until the lane is new to `calls`. At most two of the five lanes are taken here,
        // so the loop finds one.
        do {
            call.lane = random.between(0, road::kLaneCount - 1);
        } while (std::ranges::find(calls, call.lane, &Spawn::lane) != calls.end());
        call.launches = random.chance(kLaunchChance);
        call.flashes = call.launches && random.chance(probLuci);
        // The size test keeps the index within `kFurtherChance`. A third call comes in 0.5 × 0.35
        // = 17.5% of ticks.
        calls.push_back(call);
    } while (calls.size() <= kFurtherChance.size() &&
             random.chance(kFurtherChance[calls.size() - 1]));
    return calls;
}

} // namespace dudezaru
