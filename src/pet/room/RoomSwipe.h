#pragma once

#include "pet/figure/Pet.h"
#include "pet/room/Rooms.h"

namespace dudezaru {

/// A quick sideways swipe on the room leads to the next one, round and round.
class RoomSwipe {
public:
    RoomSwipe(const GameContext& game, const Pet& pet, Rooms& rooms, Pause& pause);

private:
    void onSwipe(Direction direction);

    const GameContext& game_;
    const Pet& pet_;
    Rooms& rooms_;
    /// Pending for as long after a press as a swipe counts.
    Delay eAncoraSwipe_;
};

} // namespace dudezaru
