/*
 * Times eight taps on one menu button, 750 ms apart, from a room that is reached before the timing
 * starts.
 */
#include "bench/Scene.h"

namespace dudezaru::bench {
namespace {

void toRoom(Player& player) {
    givePet(player);
    openRoom(player);
}

void slideMenu(Player& player) {
    for (int toggle = 0; toggle < 8; ++toggle) {
        player.tap("barra.cmdShop");
        player.wait(750ms);
    }
}

const bool kAdded = addScenes({{"menu sliding", toRoom, slideMenu}});

} // namespace
} // namespace dudezaru::bench
