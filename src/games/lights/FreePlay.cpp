/*
 * Deals random boards that can be solved and starts a new one after each solve. Entering a size's
 * frame wires the tiles and buttons, then a board is made by pressing random cells on a dark one.
 * The same solved check runs after the player's presses and after each press of the dealing.
 */
#include "games/lights/FreePlay.h"

#include "games/PopIn.h"

#include <algorithm>

namespace dudezaru {
namespace {

/// `count` different cells out of 1 to `cells`, in the order drawn.
std::vector<int> drawCells(Random& random, int cells, std::size_t count) {
    std::vector<int> ti;
    // A cell pressed twice would cancel itself, so repeats are thrown back. `count` must not
    // exceed `cells`, or the loop never ends; the tightest call is 11 out of 16.
    while (ti.size() < count) {
        if (const int cell = random.between(1, cells); std::ranges::find(ti, cell) == ti.end()) {
            ti.push_back(cell);
        }
    }
    return ti;
}

} // namespace

FreePlay::FreePlay(const GameContext& game, Clip& puzzle, LightsBoard& board,
                   const LightsFiles& files)
    : game_(game), puzzle_(puzzle), board_(board), files_(files) {
    for (const FreeBoard& size : kFreeBoards) {
        puzzle_.onFrame(size.state, [this, &size] { enter(size); });
    }
}

void FreePlay::enter(const FreeBoard& size) {
    board_.open(size.side, [this, &size] { controlla(size); });
    puzzle_[size.restartButton].onPress([this, &size] { creagioco(size); });
    puzzle_["completato"].preload();
    puzzle_["completato.cmdarccontinua"].onPress([this] { puzzle_["completato"].hide(); });
    creagioco(size);
}

void FreePlay::creagioco(const FreeBoard& size) {
    board_.clear();
    const std::size_t presses = lightsDifficulty(files_.difficolta()).presses;
    for (const int cell : drawCells(game_.random, board_.cells(), presses)) {
        board_.press(cell);
        // On 4×4 eight presses can cancel out. That counts as a solve: the player's lucky day.
        if (controlla(size)) {
            // The check has already dealt a fresh board through a nested call, so going on would
            // press the rest of this draw into it.
            return;
        }
    }
}

bool FreePlay::controlla(const FreeBoard& size) {
    if (!board_.allDark()) {
        return false;
    }
    Clip& completato = puzzle_["completato"];
    completato.show();
    popIn(game_.tweens, completato, kPanelFrom);
    game_.flags.soldiVinti += size.coins(files_.difficolta());
    creagioco(size);
    return true;
}

} // namespace dudezaru
