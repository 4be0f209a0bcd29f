#include "online/OnlineRoom.h"

#include "online/menu/LevelPopup.h"
#include "pet/Home.h"

namespace dudezaru {

OnlineRoom::OnlineRoom(const GameContext& game, Online& online, Home& home)
    : photo_(game, home.rooms, home.covers, online.login),
      selfie_(game, home, online.login, online.banner),
      birthPost_(game, home, photo_, online.banner),
      menu_(game, home.statusBar, home.tutorial, home.soundChoice, photo_, selfie_),
      earn_(game, home, online.login, online.sync), naming_(game, home, online.sync, birthPost_),
      push_(game), telephone_(game) {
    wireLevelPopup(home.progress.card, online.login, home.wallet);
    home.cloudCheckWanted.connect([&online] { online.sync.Check(); });
    // The popups are placed anew for each page, so the banner goes with them; the first room has
    // been laid out already. A hint card that comes or goes changes the room's place for it.
    SyncBanner& banner = online.banner;
    placed_ = home.wallet.placed.connect([&banner](Clip* page) { banner.follow(page); });
    hinted_ = home.tutorial.cardsChanged.connect([&banner] { banner.follow(nullptr); });
    banner.follow(nullptr);
    covered_ = home.covers.changed.connect(
        [&banner, &covers = home.covers] { banner.setCovered(covers.bannerCovered()); });
}

} // namespace dudezaru
