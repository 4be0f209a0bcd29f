/*
 * Wires the buttons of the sheet `get_` and pays for what they start. A page visit pays a gem
 * while its flag in the save is unset, invitations pay coins by the number of recipients, and the
 * two daily shares pay when they complete. A paid share raises an overlay that blocks a repeat,
 * and each tick of `needsTick` sets the overlays anew from the weekday and month in the save.
 */
#include "online/menu/EarnPanel.h"

#include "online/menu/PressLook.h"
#include "online/social/Telephone.h"
#include "pet/Home.h"
#include "state/BuildSettings.h"

namespace dudezaru {
namespace {

constexpr int kCoinsPerFriend = 2;
constexpr int kCoinsPerPost = 30;

} // namespace

EarnPanel::EarnPanel(const GameContext& game, Home& home, Login& login, CloudSync& sync)
    : game_(game), home_(home), login_(login), sync_(sync), get_(game.root["barra.shop.get_"]) {
    get_["cmdLike"].onRelease([this] { visitPage(buildSettings().likeUrl, key::fattoLike); });
    get_["cmdFollow"].onTap([this] { visitPage(buildSettings().followUrl, key::fattoFollow); });
    actOnRelease(get_["inviteFriends"], [this] { finviteFriends(); });
    get_["cmdVideo"].onTap([this] {
        shareDaily(kVideo, buildSettings().trailerUrl, [this] { onFacebookVideoOk(); });
    });
    get_["cmdPost"].onTap(
        [this] { shareDaily(kPost, buildSettings().productUrl, [this] { onFacebookOkPost(); }); });
    get_["exitGet"].onTap([this] {
        game_.sounds.tap();
        get_.hide();
    });
    home.needsTick.ticked.connect([this] { showDoneToday(); });
}

void EarnPanel::visitPage(const std::string& url, Key<bool> paid) {
    game_.sounds.tap();
    game_.platform.device->openUrl(url);
    // The flag makes this a single payment: later taps open the page and add nothing.
    if (!game_.sho.get(paid)) {
        game_.sho.set(paid, true);
        home_.wallet.aggiungiGemme(1);
    }
    game_.sho.flush();
}

void EarnPanel::finviteFriends() {
    // This tests the saved flag, not the session. While it is off, the tap only starts a login,
    // and the invitation takes another tap.
    if (!game_.sho.get(key::facebookEnabled)) {
        login_.fbConnect();
        return;
    }
    game_.platform.social->requestGame({kInvitation}, [this](const auto& recipients) {
        stamp(kInvite);
        // Three recipients pay 2 * 3 = 6 coins.
        home_.wallet.aggiungiSoldi(kCoinsPerFriend * static_cast<int>(recipients.size()));
    });
    game_.sounds.tap();
}

void EarnPanel::shareDaily(const DailyMark& mark, const std::string& url,
                           std::function<void()> reward) {
    // The overlay is the lock: while it shows, a tap neither sounds nor shares.
    if (!get_[mark.overlay].visible()) {
        game_.sounds.tap();
        login_.share({.link = url, .hashtag = kHashtag}, std::move(reward));
    }
}

void EarnPanel::onFacebookVideoOk() {
    home_.wallet.aggiungiGemme(1);
    finishShare(kVideo);
    sync_.Check();
}

void EarnPanel::onFacebookOkPost() {
    home_.wallet.aggiungiSoldi(kCoinsPerPost);
    finishShare(kPost);
}

void EarnPanel::finishShare(const DailyMark& mark) {
    // Shown at once, so that the lock holds before the next tick.
    get_[mark.overlay].show();
    stamp(mark);
    home_.progress.aggiungiXp(1);
}

void EarnPanel::stamp(const DailyMark& mark) {
    const LocalTime today = game_.platform.clock->localTime();
    game_.sho.set(mark.weekday, today.weekday);
    game_.sho.set(mark.month, today.month);
    game_.sho.flush();
}

void EarnPanel::showDoneToday() {
    const LocalTime today = game_.platform.clock->localTime();
    for (const DailyMark& mark : {kInvite, kVideo, kPost}) {
        // A mark of weekday 2 and month 5 keeps the overlay up while today reads the same, and
        // lets it go once the weekday is 3.
        get_[mark.overlay].setVisible(game_.sho.get(mark.weekday) == today.weekday &&
                                      game_.sho.get(mark.month) == today.month);
    }
}

} // namespace dudezaru
