/*
 * Keeps the lit cells as one bit set and redraws just the tiles that a press or a clear touches; a
 * player's press switches the tiles, then checks for a solve, then signals.
 */
#include "games/lights/LightsBoard.h"

#include "games/PopIn.h"

namespace dudezaru {

LightsBoard::LightsBoard(Tweens& tweens, Clip& puzzle) : tweens_(tweens), puzzle_(puzzle) {}

void LightsBoard::open(int side, const std::function<void()>& controlla) {
    side_ = side;
    for (int cell = 1; cell <= cells(); ++cell) {
        puzzle_[tileName(cell, side_)].onPress([this, cell, controlla] {
            press(cell);
            controlla();
            pressed();
        });
    }
}

void LightsBoard::clear() {
    lit_ = 0;
    // Sets one bit per cell: for 16 cells, bit 16 less 1 is bits 0 to 15. The side must stay below
    // 8, as 64 cells would shift by the full width.
    show(only(cells() + 1) - 1);
}

void LightsBoard::press(int cell) {
    comm(switchedBy(cell, side_));
}

void LightsBoard::comm(Cells switched) {
    lit_ ^= switched;
    show(switched);
}

void LightsBoard::show(Cells changed) {
    for (int cell = 1; cell <= cells(); ++cell) {
        if (holds(changed, cell)) {
            Clip& light = puzzle_[tileName(cell, side_)];
            light.gotoAndStop(holds(lit_, cell) ? Tile::Lit : Tile::Dark);
            popIn(tweens_, light, 0.75);
        }
    }
}

} // namespace dudezaru
