#pragma once

#include "pet/room/Rooms.h"
#include "pet/room/StatusBar.h"

#include <bitset>

namespace dudezaru {

/// The hints for a new player: one in each room, until all five have been seen, and two that lead
/// to the menu and the city.
class Tutorial {
public:
    Tutorial(const GameContext& game, Rooms& rooms, StatusBar& bar);

    /// Shows the hints, as after the naming.
    void start();
    /// The menu's Tutorial button: shows the hints, closes the menu and forgets the rooms seen.
    void restart();
    /// Hides a hint that the player has followed, if it is the one on show.
    void dismiss(std::string_view hint);

    /// Fires when hints come or go other than with a change of room, for what stands clear of
    /// their cards.
    Signal<> cardsChanged;

private:
    void enterRoom(std::size_t index);
    void hide(Clip& hint);
    void setHintsShown(bool shown);

    const GameContext& game_;
    StatusBar& bar_;
    Clip& overlay_;
    std::bitset<5> seen_;
};

} // namespace dudezaru
