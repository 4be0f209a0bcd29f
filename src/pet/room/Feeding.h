#pragma once

#include "pet/needs/Needs.h"
#include "pet/room/CareItem.h"
#include "pet/room/StockSelector.h"
#include "pet/room/Tutorial.h"

namespace dudezaru {

/// The kitchen: food carried to the pet's mouth is eaten.
class Feeding {
public:
    Feeding(const GameContext& game, Pet& pet, Needs& needs, Rooms& rooms, Tutorial& tutorial,
            Pause& pause);

    /// Keeps the pet's present face for three seconds, as after every mouthful.
    void holdFace() { timerStopMastica_.restart(); }

private:
    void fLasciaCibo();
    void eat(int food);
    void refuse(int food);
    void swallow();

    const GameContext& game_;
    Pet& pet_;
    Needs& needs_;
    CareItem cibo_;
    StockSelector selector_;
    Timer timerStopMastica_;
};

} // namespace dudezaru
