#pragma once

#include "pet/figure/Figure.h"
#include "pet/room/PulsingHint.h"
#include "pet/room/Room.h"

namespace dudezaru {

/// Which room shows, and where the pet and the furniture stand in it.
class Rooms {
public:
    Rooms(const GameContext& game, Figure& figure);

    Room current() const { return currentRoom(game_.root); }
    /// Shows `room` and lays it out.
    void enter(Room room);
    /// Lays out the room that shows; doing it twice is the same as once.
    void gestisciAmbientazione();
    /// Has the pictures of a room that may come next drawn ahead.
    void preload(Room room);
    /// True while the pet stands aside, at the kitchen table.
    bool spostato() const { return spostato_; }

    /// Fires at the end of each layout, for the features to show or hide their own things.
    Signal<Room> laidOut;
    /// Fires as a room's pictures are drawn ahead, for the features to add what they will show.
    Signal<Room> preloading;

private:
    void placeProps(Room room);
    void placePet(Room room);
    void turnToTable(bool turned);

    const GameContext& game_;
    Figure& figure_;
    bool spostato_ = false;
    PulsingHint Hguardaroba_;
    PulsingHint Hlampada_;
    PulsingHint Hplay_;
    Delay lookAhead_;
};

} // namespace dudezaru
