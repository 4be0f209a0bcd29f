#pragma once

#include "pet/needs/Needs.h"
#include "pet/room/Rooms.h"
#include "pet/room/ThoughtBubble.h"

namespace dudezaru {

/// The answers to the pet's toilet question, and the visit behind the door.
class Toilet {
public:
    Toilet(const GameContext& game, Pet& pet, Needs& needs, Progress& progress, Rooms& rooms,
           ThoughtBubble& bubble);

private:
    enum class Step { ShutDoor, OpenDoor, Return };

    void ftimerCesso();

    const GameContext& game_;
    Pet& pet_;
    Rooms& rooms_;
    Clip& porta_;
    Step next_ = Step::ShutDoor;
    Timer timerCesso_;
    Delay startScorregge_;
};

} // namespace dudezaru
