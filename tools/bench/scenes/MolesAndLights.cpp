/*
 * Registers a hard match of the mole game and five levels of the lights arcade. Both are prepared
 * as far as the launcher on the TV, so choosing the game, opening it and playing it are all timed.
 */
#include "bench/Scene.h"
#include "drive/GameMoves.h"

namespace dudezaru::bench {
namespace {

void goToTheTv(Player& player) {
    givePet(player);
    openRoom(player);
    openLauncher(player);
}

/// Turns to the second page, or there and back, and takes a moment to look at it before Play.
void choose(Player& player, Launcher::Page page) {
    player.tap("schermoTV.launcher.cmdGiocoAva");
    if (page == Launcher::Page::Mole) {
        player.tap("schermoTV.launcher.cmdGiocoInd");
    }
    player.wait(700ms);
    player.tap("schermoTV.launcher.cmdPlay");
    player.wait(1s);
}

void playHardMatch(Player& player) {
    choose(player, Launcher::Page::Mole);
    player.tap("talpagame.cmdDifficile");
    player.tap("talpagame.cmdNewGame");
    whackMoles(player);
}

void playArcadeLevels(Player& player) {
    choose(player, Launcher::Page::Lights);
    for (const char* button : {"lightsgame.menuarcade", "lightsgame.princ.arcade.cmdArcade"}) {
        player.tap(button);
        player.wait(1s);
    }
    for (int level = 1; level <= 5; ++level) {
        solveLights(player, 5);
        // The second after the last tap gives the completion panel time to show the button that
        // leads on to the next level.
        player.wait(1s);
        player.tap("lightsgame.completato.cmdarccontinua");
    }
}

const bool kAdded = addScenes({
    {"hard mole match", goToTheTv, playHardMatch},
    {"lights arcade", goToTheTv, playArcadeLevels},
});

} // namespace
} // namespace dudezaru::bench
