#pragma once

#include "drive/Player.h"

/// Small jobs that a player does by real input alone. Each goes to where it is done.
namespace dudezaru {

/// Waits a little for `path` to be touchable, and taps it.
void tapSoon(Player& player, const std::string& path);
/// Leaves the app in the background for `span`.
void stayAway(Player& player, Millis span);
void shake(Player& player);
/// Eight rocks in a row put the pet to sleep.
void rock(Player& player, int times);

void buyFood(Player& player, int food);
/// Earns the gems for it first, if need be, by sharing the video of one day after another.
void buyMedicine(Player& player, int medicine);
/// Both buy what is not in stock.
void feed(Player& player, int food);
void giveMedicine(Player& player, int medicine);
/// Lets the pet sleep for an hour, after curing the illness that would keep it awake.
void putToBed(Player& player);

} // namespace dudezaru
