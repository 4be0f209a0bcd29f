#pragma once

#include "pet/figure/Stroking.h"
#include "pet/room/Rooms.h"

namespace dudezaru {

/// A glad pet's greeting: it walks off and pops up against the glass, until it is stroked. A pet
/// without a name asks for one on the way.
class ScreenJump {
public:
    ScreenJump(const GameContext& game, Pet& pet, Rooms& rooms, Stroking& stroking);

    /// Greets the player a second from now.
    void greetSoon();

private:
    void onLayout(Room room);
    void iniziaSaltaSuSchermo();
    void saltaSuSchermo();
    void popUp();
    void esciDaSchermo();
    void walkBack();
    void daiNomeSePrimaVolta();
    bool againstTheGlass() const;

    const GameContext& game_;
    Pet& pet_;
    Delay continuaSalto_;
    Delay esciDaSchermoDopoCarezze_;
};

} // namespace dudezaru
