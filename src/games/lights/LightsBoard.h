#pragma once

#include "games/lights/Cells.h"
#include "state/GameContext.h"

namespace dudezaru {

/// The tiles of the board on show. Cells are numbered row by row from 1.
class LightsBoard {
public:
    LightsBoard(Tweens& tweens, Clip& puzzle);

    /// Takes over the tiles of a board that has just appeared; `clear` must follow. `controlla`
    /// runs after each of the player's presses.
    void open(int side, const std::function<void()>& controlla);
    /// Makes every tile dark, to begin a new pattern.
    void clear();
    /// Switches a cell and its neighbours, silently.
    void press(int cell);
    bool allDark() const { return lit_ == 0; }
    int cells() const { return side_ * side_; }

    /// The player pressed a tile, and `controlla` has run.
    Signal<> pressed;

private:
    enum class Tile { Dark = 1, Lit };

    void comm(Cells switched);
    /// Gives these tiles their look, with a small bounce.
    void show(Cells changed);

    Tweens& tweens_;
    Clip& puzzle_;
    int side_ = 0;
    Cells lit_ = 0;
};

} // namespace dudezaru
