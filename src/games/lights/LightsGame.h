#pragma once

#include "games/lights/Arcade.h"
#include "games/lights/FreePlay.h"
#include "games/lights/LightsMenu.h"

namespace dudezaru {

/// Tenebrix, `lightsgame`: a press switches a light and its neighbours, and a board is solved when
/// all its lights are dark.
class LightsGame {
public:
    explicit LightsGame(const GameContext& game);

    /// Plays the intro, which ends on the menu.
    void playIntro();

    Signal<> exitRequested;

private:
    void enterMenu();
    /// The puzzle's click, which obeys the puzzle's own switch and not `_SOUND`.
    void emettisuono() const;

    GameContext game_;
    Clip& clip_;
    LightsFiles files_;
    LightsMenu menu_;
    LightsBoard board_;
    FreePlay freePlay_;
    Arcade arcade_;
};

} // namespace dudezaru
