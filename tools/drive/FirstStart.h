#pragma once

#include "drive/Player.h"

/// The steps of a first start, each taken as a newcomer takes it.
namespace dudezaru {

/// Waits for Play and taps it.
inline void tapPlay(Player& player) {
    player.until("cmdPlay", 10s);
    player.tap("cmdPlay");
}

/// Until the mayor's welcome shows.
inline void watchStory(Player& player) {
    player.until([&] { return player.sees("sindacoLevel"); }, 60s);
}

/// Taps once a second until the mayor has gone.
inline void hearMayor(Player& player) {
    for (int taps = 0; taps < 30 && player.sees("sindacoLevel"); ++taps) {
        player.tap("sindacoLevel");
        player.wait(1s);
    }
}

} // namespace dudezaru
