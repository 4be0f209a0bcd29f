/*
 * Reads the room and the city from the stage itself, so no separate copy of that state can go
 * stale.
 */
#include "pet/room/Room.h"

namespace dudezaru {

Room currentRoom(Clip& root) {
    return root["sfondo"].frameAs<Room>();
}

Room neighbour(Room room, int step) {
    constexpr int kRing = static_cast<int>(Room::Games);
    // Adding `kRing` keeps the remainder from going negative: from room 1 a step of -1 gives (0 -
    // 1 + 5) % 5 + 1 = 5, and from 5 a step of 1 gives 1.
    return static_cast<Room>((static_cast<int>(room) - 1 + step + kRing) % kRing + 1);
}

bool cityOpen(Clip& root) {
    return root["citta"].visible();
}

} // namespace dudezaru
