#include "bench/Scene.h"
#include "drive/Screens.h"

namespace dudezaru::bench {
namespace {

/// In one run of the app, and so without the screens that take a new start or another login.
void visitEveryScreen(Player& player) {
    goTo(player, "naming");
    for (const GameScreen& screen : gameScreens()) {
        if (!behindStart(screen) && !screen.login) {
            goTo(player, screen.name);
            player.wait(screen.settling);
        }
    }
}

const bool kAdded =
    addScenes({{"every screen", [](Player&) {}, visitEveryScreen, LoginAnswer::Accept}});

} // namespace
} // namespace dudezaru::bench
