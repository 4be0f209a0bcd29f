/*
 * Changes room when the player swipes sideways on one of the listed clips, with a white flash over
 * the switch.
 */
#include "pet/room/RoomSwipe.h"

#include "pet/room/WhiteFlash.h"

namespace dudezaru {
namespace {

constexpr std::array kSurfaces{"sfondo",    "luceBianca", "lavandino",  "tavolo",   "divano",
                               "nuvoletta", "lampada",    "guardaroba", "_tutorial"};

} // namespace

RoomSwipe::RoomSwipe(const GameContext& game, const Pet& pet, Rooms& rooms, Pause& pause)
    : game_(game), pet_(pet), rooms_(rooms), eAncoraSwipe_(game.scheduler) {
    // The callback is empty because only `pending` matters: a swipe counts if it is recognised
    // within 200 ms of the press, so slow drags do not change the room.
    pause.pressed.connect([this] { eAncoraSwipe_.once(200ms, [] {}); });
    for (const char* name : kSurfaces) {
        game.root[name].onSwipe([this](Direction direction) { onSwipe(direction); });
    }
}

void RoomSwipe::onSwipe(Direction direction) {
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    // The rooms after `Games` are outside the ring, and `neighbour` would lead from them to an
    // unrelated room.
    const bool free = !pet_.asleep() && !pet_.doing.isDragging && rooms_.current() <= Room::Games &&
                      game_.sho.hasName();
    if (sideways && free && eAncoraSwipe_.pending()) {
        vaiLuceBianca(game_);
        rooms_.enter(neighbour(rooms_.current(), direction == Direction::Left ? 1 : -1));
    }
}

} // namespace dudezaru
