#pragma once

#include "pet/figure/Speech.h"
#include "pet/room/Rooms.h"
#include "pet/room/ThoughtBubble.h"

namespace dudezaru {

/// The game room's TV: its programme ends on the way to the mini-games.
class Television {
public:
    Television(const GameContext& game, Speech& speech, Rooms& rooms, ThoughtBubble& bubble);

    /// The screen has come to the page that holds the games launcher.
    Signal<> gamesPageOpened;

private:
    void faccendiTV();
    void switchOff();

    const GameContext& game_;
    Speech& speech_;
    ThoughtBubble& bubble_;
    Clip& schermoTV_;
};

} // namespace dudezaru
