#include "pet/room/Room.h"

namespace dudezaru {

Room currentRoom(Clip& root) {
    return root["sfondo"].frameAs<Room>();
}

bool cityOpen(Clip& root) {
    return root["citta"].visible();
}

} // namespace dudezaru
