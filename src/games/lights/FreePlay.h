#pragma once

#include "games/lights/LightsBoard.h"
#include "games/lights/LightsFiles.h"

namespace dudezaru {

/// Endless random boards of three sizes. Each solve pays, and brings the next board.
class FreePlay {
public:
    FreePlay(const GameContext& game, Clip& puzzle, LightsBoard& board, const LightsFiles& files);

private:
    void enter(const FreeBoard& size);
    void creagioco(const FreeBoard& size);
    /// True if the board was solved, and has been replaced.
    bool controlla(const FreeBoard& size);

    GameContext game_;
    Clip& puzzle_;
    LightsBoard& board_;
    const LightsFiles& files_;
};

} // namespace dudezaru
