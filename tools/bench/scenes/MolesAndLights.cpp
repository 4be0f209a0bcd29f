#include "bench/Scene.h"
#include "drive/GameMoves.h"

namespace dudezaru::bench {
namespace {

void openMoles(Player& player) {
    givePet(player);
    openRoom(player);
    openGame(player, Launcher::Page::Mole);
}

void openLights(Player& player) {
    givePet(player);
    openRoom(player);
    openGame(player, Launcher::Page::Lights);
}

void playHardMatch(Player& player) {
    player.tap("talpagame.cmdDifficile");
    player.tap("talpagame.cmdNewGame");
    whackMoles(player);
}

void playArcadeLevels(Player& player) {
    for (const char* button : {"lightsgame.menuarcade", "lightsgame.princ.arcade.cmdArcade"}) {
        player.wait(1s);
        player.tap(button);
    }
    for (int level = 1; level <= 5; ++level) {
        player.wait(500ms);
        solveLights(player, 5);
        player.wait(1s);
        player.tap("lightsgame.completato.cmdarccontinua");
    }
}

const bool kAdded = addScenes({
    {"mole_match", openMoles, playHardMatch},
    {"lights_arcade", openLights, playArcadeLevels},
});

} // namespace
} // namespace dudezaru::bench
