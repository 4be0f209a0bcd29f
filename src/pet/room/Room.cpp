#include "pet/room/Room.h"

namespace dudezaru {

Room currentRoom(Clip& root) {
    return root["sfondo"].frameAs<Room>();
}

bool cityOpen(Clip& root) {
    const Clip* city = root.find("citta");
    return city != nullptr && city->visible();
}

} // namespace dudezaru
