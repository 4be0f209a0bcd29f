#include "bench/Scene.h"

namespace dudezaru::bench {
namespace {

/// Swipes from the living room through `rooms` more.
void walk(Player& player, int rooms) {
    for (int step = 0; step < rooms; ++step) {
        player.swipe("sfondo", Direction::Left);
        player.wait(600ms);
    }
}

auto after(int rooms) {
    return [rooms](Player& player) {
        givePet(player);
        openRoom(player);
        walk(player, rooms);
    };
}

/// Presses on `path`, then moves to and fro over the pet for ten seconds.
auto rubWith(const char* path) {
    return [path](Player& player) {
        player.press(player.reach(path));
        for (int rub = 0; rub < 30; ++rub) {
            player.slide({rub % 2 == 0 ? 250.0 : 390.0, 650}, 20);
        }
        player.release();
    };
}

void dance(Player& player) {
    for (int song = 0; song < 4; ++song) {
        player.tap("cmdRadio");
        player.wait(8500ms);
    }
}

void enterNext(Player& player) {
    walk(player, 1);
}

const bool kAdded = addScenes({
    {"home/idle", after(0), [](Player& player) { player.wait(1min); }},
    {"home/dance", after(0), dance},
    {"home/stroke", after(0), rubWith("Pomberl.corpo.pomberl.FormaCarezze")},
    {"home/wash", after(2), rubWith("sapone")},
    {"home/enter-kitchen", after(0), enterNext},
    {"home/enter-bathroom", after(1), enterNext},
    {"home/enter-bedroom", after(2), enterNext},
    {"home/enter-game-room", after(3), enterNext},
    {"home/three-rounds", after(0), [](Player& player) { walk(player, 15); }},
});

} // namespace
} // namespace dudezaru::bench
