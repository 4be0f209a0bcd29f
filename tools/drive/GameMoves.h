#pragma once

#include "drive/Player.h"
#include "games/Launcher.h"

/// How a player gets to the mini-games and plays them, going only by what the screen shows.
namespace dudezaru {

/// From the living room to the TV, and on to its games page.
void openLauncher(Player& player);
/// From the living room, through the launcher, into a game.
void openGame(Player& player, Launcher::Page page);

/// Taps every mole that is fully up, until the match is over. Returns the number of moles hit.
int whackMoles(Player& player);

/// The instance path of a tile of the lights puzzle.
std::string lightsTile(int cell, int side);
/// The fewest cells that darken the board on show.
std::vector<int> lightsSolution(Player& player, int side);
/// Taps those cells, with `pause` after each.
void solveLights(Player& player, int side, Millis pause = 350ms);

} // namespace dudezaru
