#pragma once

#include "online/Online.h"
#include "online/menu/EarnPanel.h"
#include "online/menu/MenuPanel.h"
#include "online/menu/NamePopup.h"
#include "online/social/PushTopics.h"
#include "online/social/Telephone.h"

namespace dudezaru {

/// The menu, the two popups, the photos and the rest of the online side that begins with the room.
class OnlineRoom {
public:
    OnlineRoom(const GameContext& game, Online& online, Home& home);

    /// The menu's City button.
    Signal<>& cityWanted() { return menu_.cityWanted; }

private:
    PhotoFrame photo_;
    Selfie selfie_;
    BirthPost birthPost_;
    MenuPanel menu_;
    EarnPanel earn_;
    NamePopup naming_;
    PushTopics push_;
    Telephone telephone_;
    /// The cloud banner follows the room's pages, hints and panels while the room lasts.
    ScopedConnection placed_;
    ScopedConnection hinted_;
    ScopedConnection covered_;
};

} // namespace dudezaru
