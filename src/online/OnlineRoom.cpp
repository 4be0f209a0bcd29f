#include "online/OnlineRoom.h"

#include "online/menu/LevelPopup.h"
#include "pet/Home.h"

namespace dudezaru {

OnlineRoom::OnlineRoom(const GameContext& game, Online& online, Home& home)
    : photo_(game, home.rooms, home.wallet, online.login),
      selfie_(game, home, online.login, online.banner), birthPost_(game, home, photo_),
      menu_(game, home.statusBar, home.tutorial, home.soundChoice, photo_, selfie_),
      earn_(game, home, online.login, online.sync), naming_(game, home, online.sync, birthPost_),
      push_(game), telephone_(game) {
    wireLevelPopup(game.root["popUpLevel"], online.login, home.wallet);
    home.cloudCheckWanted.connect([&online] { online.sync.Check(); });
    // The popups are placed anew for each page, so the banner goes with them; the first room has
    // been laid out already.
    home.wallet.placed.connect([&online](Clip* page) { online.banner.follow(page); });
    online.banner.follow(nullptr);
    home.wallet.covered.connect([&online](bool covered) { online.banner.setCovered(covered); });
}

} // namespace dudezaru
