#pragma once

#include "games/car/Road.h"
#include "games/car/Spawn.h"
#include "platform/Signal.h"
#include "platform/motion/Tweens.h"
#include "platform/stage/Clip.h"

namespace dudezaru {

/// The oncoming vehicles of one race, with their headlights and the glare they share. It must not
/// outlive the race's frame, on which its clips stand.
class Traffic {
public:
    Traffic(Clip& cargame, Tweens& tweens);

    /// Sends the next vehicle of the call's lane down from the horizon, wherever it was.
    void launch(const Spawn& call);
    /// True if a vehicle is level with a car at `carX`. Between two lanes, both can hit it.
    bool hits(double carX) const;
    /// Takes every vehicle off the road.
    void park();
    /// Hides the glare and puts all headlights to rest.
    void resetLuci();

    /// A vehicle has turned on its full beams.
    Signal<> dazzled;

private:
    static constexpr std::size_t kSlots = 7;

    /// The vehicles of a lane, used in turn.
    struct Ring {
        std::array<Clip*, kSlots> vehicles{};
        std::size_t next = 0;
    };

    void preloadKinds();
    void wireHeadlights(Clip& luci);

    Tweens& tweens_;
    Clip& abbagliante_;
    std::array<Ring, road::kLaneCount> rings_;
};

} // namespace dudezaru
