/*
 * Opens the mini-games on the TV and plays them by what their clips show. `whackMoles` goes round
 * the holes for as long as the match bar is in sight, while `solveLights` taps a list that
 * `lightsSolution` has worked out beforehand.
 */
#include "drive/GameMoves.h"

#include "games/lights/Cells.h"

namespace dudezaru {

void openLauncher(Player& player) {
    player.swipe("sfondo", Direction::Right);
    player.until("accendiTV", 2s);
    player.tap("accendiTV");
    player.until("schermoTV.cmdGames", 10s);
    player.tap("schermoTV.cmdGames");
}

void openGame(Player& player, Launcher::Page page) {
    openLauncher(player);
    while (!player.clip("schermoTV.launcher").shows(page)) {
        player.tap("schermoTV.launcher.cmdGiocoAva");
    }
    player.tap("schermoTV.launcher.cmdPlay");
}

int whackMoles(Player& player) {
    constexpr double kWellUp = -150;
    constexpr int kHitLook = 3;
    int hits = 0;
    player.until([&] { return player.sees("talpagame.barra"); }, 5s);
    while (player.sees("talpagame.barra")) {
        for (int hole = 1; hole <= 9; ++hole) {
            const std::string path = "talpagame.t" + std::to_string(hole) + ".ogg";
            // `y` falls as a mole rises. One that already has the hit look is passed over.
            if (const Clip& mole = player.clip(path); mole.y() < kWellUp && !mole.shows(kHitLook)) {
                player.tap(path);
                // The same clip is looked at again after the tap, so a tap without effect adds
                // nothing.
                hits += mole.shows(kHitLook) ? 1 : 0;
            }
        }
        player.wait(300ms);
    }
    return hits;
}

std::string lightsTile(int cell, int side) {
    return "lightsgame." + tileName(cell, side);
}

std::vector<int> lightsSolution(Player& player, int side) {
    const int cells = side * side;
    Cells lit = 0;
    for (int cell = 1; cell <= cells; ++cell) {
        lit |= player.clip(lightsTile(cell, side)).shows(2) ? only(cell) : 0;
    }

    // Once the presses of the top row are chosen, each light left over calls for the press below
    // it.
    std::optional<std::vector<int>> best;
    // For a side of 5 the top row leaves 32 choices to try, instead of 2^25 for the whole board.
    for (Cells top = 0; top < only(side + 1); ++top) {
        Cells left = lit;
        std::vector<int> presses;
        for (int cell = 1; cell <= cells; ++cell) {
            if (cell <= side ? holds(top, cell) : holds(left, cell - side)) {
                left ^= switchedBy(cell, side);
                presses.push_back(cell);
            }
        }
        // No row is left to clear the bottom one, so lights there rule this choice out. A dark
        // board gives an empty list, which the `optional` keeps apart from having no solution.
        if (left == 0 && (!best || presses.size() < best->size())) {
            best = presses;
        }
    }
    if (!best) {
        throw PlayError("the board cannot be solved");
    }
    return *best;
}

void solveLights(Player& player, int side, Millis pause) {
    for (const int cell : lightsSolution(player, side)) {
        player.tap(lightsTile(cell, side));
        player.wait(pause);
    }
}

} // namespace dudezaru
