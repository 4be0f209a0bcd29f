#pragma once

#include "games/mole/MoleRules.h"
#include "state/GameContext.h"

namespace dudezaru {

/// One hole and its mole, for the length of a match.
class MoleHole {
public:
    MoleHole(const GameContext& game, Clip& hole, const MoleDifficulty& difficulty);
    ~MoleHole();

    /// The points of a hit or a miss.
    Signal<int> scored;

private:
    enum class Look { Up = 1, Missed, Hit, HelmetOff };
    enum class Mallet { Away = 1, Swing };

    void ftimerOgg();
    void fColpisciOgg();
    void perso();
    void sink(Look look, Timing timing);
    void flash(Clip& badge);

    GameContext game_;
    const MoleDifficulty& difficulty_;
    Clip& hole_;
    Clip& ogg_;
    Timer timerOgg_;
    /// The miss to come: pending for just as long as the mole can be hit.
    Delay timeout_;
};

} // namespace dudezaru
