#pragma once

#include "pet/needs/Needs.h"
#include "pet/room/CareItem.h"
#include "pet/room/Tutorial.h"

namespace dudezaru {

/// The bathroom: soap rubbed over the pet raises bubbles, and each of them cleans a little.
class Washing {
public:
    static constexpr Point kSoapRest{10, 726};

    Washing(const GameContext& game, Pet& pet, Needs& needs, Tutorial& tutorial, Pause& pause);

private:
    void fMuoviSapone();
    void fLasciaSapone();
    void raiseBubble();

    const GameContext& game_;
    Pet& pet_;
    Needs& needs_;
    CareItem sapone_;
    Clip& schermoBolla_;
    Timer timerFineLavaggio_;
};

} // namespace dudezaru
