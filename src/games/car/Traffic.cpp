/*
 * Keeps a fixed ring of seven vehicle clips for each lane and sends them down the road in turn by
 * tweening them from the horizon to the bottom of the screen. A hit is read from where the clips
 * stand at that moment, so there is no separate record of which vehicles are on the road. The
 * headlights of all vehicles work one shared glare clip through frame hooks set up in the
 * constructor.
 */
#include "games/car/Traffic.h"

#include <algorithm>

namespace dudezaru {

namespace {

enum class Headlights { Rest = 1, FullBeam = 55, Dipped = 80 };

/// From the horizon to the bottom of the screen.
constexpr Millis velocita = 2100ms;
constexpr Millis kFadeIn = 1s;
constexpr double kHorizonY = 194;
constexpr double kEndY = 780;
// Far outside the band from 485 to 561 that counts as level with the car, so a vehicle at this y
// hits nothing.
constexpr double kParkedY = -400;
constexpr double kHorizonScale = 0.1;
constexpr double kEndScale = 1.2;

} // namespace

Traffic::Traffic(Clip& cargame, Tweens& tweens)
    : tweens_(tweens), abbagliante_(cargame["abbagliante"]) {
    abbagliante_.preload();
    for (std::size_t lane = 0; lane < rings_.size(); ++lane) {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            Clip& vehicle = cargame["ostacolo" + std::to_string(lane) + std::to_string(slot)];
            rings_[lane].vehicles[slot] = &vehicle;
            wireHeadlights(vehicle["luci"]);
        }
    }
    preloadKinds();
}

void Traffic::preloadKinds() {
    // All vehicles share their pictures, and the largest size stands in for those near it.
    Clip& vehicle = *rings_.front().vehicles.front();
    vehicle.setScale(kEndScale);
    vehicle.preload();
    vehicle.setScale(kHorizonScale);
}

void Traffic::wireHeadlights(Clip& luci) {
    luci.stopAt(Headlights::Rest);
    // Once `luci` plays, it reaches frame 55 first, which shows the glare and raises `dazzled`,
    // and then frame 80, which takes the glare away.
    luci.onFrame(Headlights::FullBeam, [this] {
        abbagliante_.show();
        dazzled();
    });
    luci.onFrame(Headlights::Dipped, [this] { abbagliante_.hide(); });
}

// `call.launches` is not tested here: the caller decides whether a call puts a vehicle on the
// road.
void Traffic::launch(const Spawn& call) {
    const auto laneIndex = static_cast<std::size_t>(call.lane);
    const road::Lane& lane = road::kLanes.at(laneIndex);
    Ring& ring = rings_.at(laneIndex);
    Clip& vehicle = *ring.vehicles[ring.next];

    const bool lastSlot = ring.next == kSlots - 1;
    vehicle.gotoAndStop(lastSlot && call.kind == VehicleKind::Lorry ? VehicleKind::RacingCar
                                                                    : call.kind);
    tweens_.fromTo(vehicle, Prop::Alpha, 0, 1, {.time = kFadeIn, .ease = Ease::StrongIn});
    tweens_.fromTo(vehicle,
                   {{Prop::X, lane.startX, lane.endX},
                    {Prop::Y, kHorizonY, kEndY},
                    {Prop::Scale, kHorizonScale, kEndScale}},
                   {.time = velocita, .ease = Ease::StrongIn});
    if (call.flashes) {
        vehicle["luci"].play();
    }
    // After slot 6 comes slot 0, so the eighth launch in a lane takes the first vehicle again.
    ring.next = (ring.next + 1) % kSlots;
}

bool Traffic::hits(double carX) const {
    for (std::size_t index = 0; index < rings_.size(); ++index) {
        const road::Lane& lane = road::kLanes[index];
        // The ranges of neighbouring lanes overlap. A car at rest in lane 1 has x 340 and meets
        // only lane 1, while at x 250, on its way between lanes, it meets lanes 0 and 1.
        if (carX >= lane.hitsFrom && carX <= lane.hitsTo &&
            std::ranges::any_of(rings_[index].vehicles, road::levelWithCar, &Clip::y)) {
            return true;
        }
    }
    return false;
}

void Traffic::park() {
    for (const Ring& ring : rings_) {
        for (Clip* vehicle : ring.vehicles) {
            vehicle->setY(kParkedY);
        }
    }
}

void Traffic::resetLuci() {
    abbagliante_.hide();
    for (const Ring& ring : rings_) {
        for (Clip* vehicle : ring.vehicles) {
            (*vehicle)["luci"].gotoAndStop(Headlights::Rest);
        }
    }
}

} // namespace dudezaru
