#pragma once

#include "drive/Player.h"

/// Ways to get quickly to where a test or a measurement begins.
namespace dudezaru {

/// Writes a named, two-eyed newborn into the record. It is content, but at happiness 55 not so glad
/// that it jumps onto the screen.
void givePet(Player& player);
/// From the start screen, with a pet in the record, through Play into the room.
void openRoom(Player& player);
/// From the room through the menu onto the city's map.
void openCity(Player& player);

} // namespace dudezaru
