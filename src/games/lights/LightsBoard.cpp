#include "games/lights/LightsBoard.h"

#include "games/PopIn.h"

namespace dudezaru {

LightsBoard::LightsBoard(Tweens& tweens, Clip& puzzle) : tweens_(tweens), puzzle_(puzzle) {}

void LightsBoard::open(int side, std::function<void()> controlla) {
    side_ = side;
    lit_ = 0;
    for (int cell = 1; cell <= cells(); ++cell) {
        tile(cell).onPress([this, cell, controlla] {
            press(cell);
            controlla();
            pressed();
        });
    }
}

void LightsBoard::clear() {
    comm(lit_);
}

void LightsBoard::press(int cell) {
    comm(switchedBy(cell, side_));
}

Clip& LightsBoard::tile(int cell) const {
    const int row = (cell - 1) / side_ + 1;
    const int column = (cell - 1) % side_ + 1;
    return puzzle_["t" + std::to_string(row) + std::to_string(column)];
}

void LightsBoard::comm(Cells switched) {
    lit_ ^= switched;
    for (int cell = 1; cell <= cells(); ++cell) {
        if (holds(switched, cell)) {
            Clip& light = tile(cell);
            light.gotoAndStop(holds(lit_, cell) ? Tile::Lit : Tile::Dark);
            popIn(tweens_, light, 0.75);
        }
    }
}

} // namespace dudezaru
