#include "bench/Scene.h"
#include "drive/GameMoves.h"
#include "drive/Pilots.h"

namespace dudezaru::bench {
namespace {

/// Up to the game's page on the TV, with a glance at each page on the way.
auto browsingTo(Launcher::Page page) {
    return [page](Player& player) {
        givePet(player);
        openRoom(player);
        openLauncher(player);
        while (!player.clip("schermoTV.launcher").shows(page)) {
            player.tap("schermoTV.launcher.cmdGiocoAva");
            player.wait(700ms);
        }
    };
}

/// From the TV through three crashes to the start screen.
void race(Player& player) {
    player.tap("schermoTV.launcher.cmdPlay");
    player.wait(1s);
    player.tap("cargame.cmdCarNewGame");
    dodgeTraffic(player, 20s);
    player.until([&] { return player.sees("cargame.cmdCarNewGame"); }, 60s);
    player.wait(1s);
}

/// Three flights, each in another scenery.
void flights(Player& player) {
    player.tap("schermoTV.launcher.cmdPlay");
    player.wait(2s);
    for (const char* button : {"cmdBuzzlyStart", "cmdBuzzlyRetry", "cmdBuzzlyRetry"}) {
        player.tap(std::string("buzzlygame.") + button);
        flyTo(player, 6);
        player.wait(3s);
    }
}

const bool kAdded = addScenes({{"race", browsingTo(Launcher::Page::Car), race},
                               {"flight", browsingTo(Launcher::Page::Flying), flights}});

} // namespace
} // namespace dudezaru::bench
