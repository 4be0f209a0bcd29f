/*
 * Registers the scenes played at home, from idling to a visit to the toilet. `arrive`, `walk` and
 * `rubWith` each return a function made for one parameter, and `addScenes` takes them as the
 * untimed preparation or the timed play of a scene. Left swipes on `sfondo` lead from room to
 * room.
 */
#include "bench/Scene.h"

namespace dudezaru::bench {
namespace {

/// Looks around for a moment: meanwhile the next rooms are drawn ahead.
void linger(Player& player) {
    player.wait(600ms);
}

void enterNext(Player& player) {
    linger(player);
    player.swipe("sfondo", Direction::Left);
}

/// Arrives `rooms` swipes away from the living room.
auto arrive(int rooms) {
    // Captures `rooms` by value, since the function runs long after this call has returned.
    return [rooms](Player& player) {
        givePet(player);
        openRoom(player);
        for (int step = 0; step < rooms; ++step) {
            player.wait(600ms);
            player.swipe("sfondo", Direction::Left);
        }
    };
}

auto walk(int rooms) {
    return [rooms](Player& player) {
        for (int step = 0; step < rooms; ++step) {
            enterNext(player);
        }
        // The loop ends on a swipe, so this wait gives the last room its frames.
        player.wait(600ms);
    };
}

/// Presses on `path`, then moves to and fro over the pet for ten seconds.
auto rubWith(const char* path) {
    return [path](Player& player) {
        linger(player);
        player.press(player.reach(path));
        for (int rub = 0; rub < 30; ++rub) {
            player.slide({rub % 2 == 0 ? 250.0 : 390.0, 650}, 20);
        }
        player.release();
    };
}

void dance(Player& player) {
    linger(player);
    for (int song = 0; song < 4; ++song) {
        player.tap("cmdRadio");
        player.wait(8500ms);
    }
}

void visitToilet(Player& player) {
    player.sho().set(key::bagno, 99);
    // This belongs to the timed play, so the frames spent waiting for the bubble count too.
    player.until([&] { return player.sees("nuvoletta.nuvoletta.cmdSi"); }, 5min);
    linger(player);
    player.tap("nuvoletta.nuvoletta.cmdSi");
    player.wait(8500ms);
}

const bool kAdded = addScenes({
    {"idle", arrive(0), [](Player& player) { player.wait(1min); }},
    {"dance", arrive(0), dance},
    {"stroke", arrive(0), rubWith("Pomberl.corpo.pomberl.FormaCarezze")},
    {"wash", arrive(2), rubWith("sapone")},
    {"enter kitchen", arrive(0), walk(1)},
    {"enter bathroom", arrive(1), walk(1)},
    {"enter bedroom", arrive(2), walk(1)},
    {"enter game room", arrive(3), walk(1)},
    {"three rounds", arrive(0), walk(15)},
    {"toilet", arrive(0), visitToilet},
});

} // namespace
} // namespace dudezaru::bench
