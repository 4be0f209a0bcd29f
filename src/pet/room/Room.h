#pragma once

#include "platform/stage/Clip.h"

namespace dudezaru {

/// The frames of the background `sfondo`. The player swipes through the first five.
enum class Room { Living = 1, Kitchen, Bathroom, Bedroom, Games, Toilet, Fitting };

Room currentRoom(Clip& root);
/// The next (1) or the previous (-1) room in the ring of five.
Room neighbour(Room room, int step);
/// The city covers the room, while the pet lives on behind it.
bool cityOpen(Clip& root);

} // namespace dudezaru
