#include "bench/Scene.h"
#include "drive/GameMoves.h"
#include "drive/Pilots.h"

namespace dudezaru::bench {
namespace {

auto opening(Launcher::Page page) {
    return [page](Player& player) {
        givePet(player);
        openRoom(player);
        openGame(player, page);
    };
}

/// From the start screen through three crashes and back.
void race(Player& player) {
    player.wait(1s);
    player.tap("cargame.cmdCarNewGame");
    dodgeTraffic(player, 20s);
    player.until([&] { return player.sees("cargame.cmdCarNewGame"); }, 60s);
    player.wait(1s);
}

/// Three flights, each in another scenery.
void flights(Player& player) {
    player.wait(2s);
    for (const char* button : {"cmdBuzzlyStart", "cmdBuzzlyRetry", "cmdBuzzlyRetry"}) {
        player.tap(std::string("buzzlygame.") + button);
        flyTo(player, 6);
        player.wait(3s);
    }
}

const bool kAdded = addScenes({{"race", opening(Launcher::Page::Car), race},
                               {"flight", opening(Launcher::Page::Flying), flights}});

} // namespace
} // namespace dudezaru::bench
