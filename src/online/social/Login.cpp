/*
 * Keeps the social session, the saved login flag and the start screen in step, and shares content
 * for other code once a session is open. `start` connects if the flag is on and offers the login
 * otherwise; session events then lead to `showConnected`, `storeProfile` or `switchOff`.
 * Announcing an account starts a cloud check, whose `petSettled` brings up Play, as does a login
 * that is off or has failed.
 */
#include "online/social/Login.h"

#include "state/BuildSettings.h"

namespace dudezaru {
namespace {

constexpr std::string_view kStatusLine = "txtFacebook.txt";
constexpr std::string_view kNameLine = "txtFacebookNome.txt";
constexpr const char* kDisabled = "Disabled";
constexpr const char* kError = "Error :(";

} // namespace

Login::Login(const GameContext& game, SyncBanner& banner, CloudSync& sync)
    : game_(game), social_(*game.platform.social), banner_(banner), sync_(sync) {
    sync.petSettled.connect([this] { allowPlay(); });
}

void Login::start() {
    if (Clip* connect = onStartScreen("popUpNoFacebook.cmdFacebookConn")) {
        connect->onTap([this] { fcmdFacebookConn(); });
    }
    social_.initialise(buildSettings().socialAppId);
    if (game_.sho.get(key::facebookEnabled)) {
        fbConnect();
    } else {
        offerLogin(kDisabled);
        // With the login off the banner is kept out of sight, until `fcmdFacebookConn` lets it
        // show again.
        banner_.setVisible(false);
    }
}

void Login::fbConnect() {
    if (social_.available()) {
        // Connected before the session is opened, so that no answer to `openSession` is missed.
        sessionEvents_ = social_.sessionEvent.connect(
            [this](SessionEvent event) { facebook_sessionHandler(event); });
        if (!social_.sessionOpen()) {
            write(kStatusLine, "Login...");
            social_.openSession({"publish_actions"}, /*readOnly=*/false);
        }
    } else {
        // No answer would ever come, and a first start would never show Play.
        switchOff(kDisabled);
    }

    const std::string name = game_.sho.get(key::userFbNameCompl);
    // A name saved by an earlier login starts the cloud check right away, without waiting for the
    // profile to arrive.
    if (name != key::userFbNameCompl.fallback && name != "undefined") {
        announceAccount();
    }
}

void Login::leaveStartScreen() {
    // From here on `onStartScreen` gives null, so `write` and `setVisible` do nothing, even when a
    // share during play runs `fbConnect` again.
    playing_ = true;
    sessionEvents_.disconnect();
}

bool Login::requireSession() {
    if (social_.sessionOpen()) {
        return true;
    }
    // The login goes its own way and the caller gets false at once: the share that asked for it is
    // not kept, and has to be asked for again.
    fbConnect();
    return false;
}

void Login::share(Share content, std::function<void()> completed) {
    if (requireSession()) {
        social_.share(std::move(content), [completed = std::move(completed)](bool done) {
            // The callback may be empty, as it is for photos, and calling an empty `std::function`
            // would throw.
            if (done && completed) {
                completed();
            }
        });
    }
}

void Login::facebook_sessionHandler(SessionEvent event) {
    switch (event) {
    case SessionEvent::Opened:
        // Also after a login that was declined earlier: inviting friends depends on it.
        game_.sho.set(key::facebookEnabled, true);
        showConnected();
        break;
    case SessionEvent::ProfileReceived:
        showConnected();
        if (const auto& profile = social_.profile()) {
            storeProfile(*profile);
        }
        break;
    case SessionEvent::OpenFailed:
    case SessionEvent::CloseFailed:
        switchOff(kError);
        break;
    case SessionEvent::Disabled:
    case SessionEvent::Cancelled:
        switchOff(kDisabled);
        break;
    // A plain close leaves the saved flag on, so the next `start` connects again.
    case SessionEvent::Closed:
        break;
    }
}

void Login::fcmdFacebookConn() {
    game_.sounds.tap();
    game_.sho.set(key::facebookEnabled, true);
    banner_.setVisible(true);
    game_.sho.flush();
    setVisible("popUpNoFacebook", false);
    fbConnect();
}

void Login::showConnected() {
    write(kStatusLine, std::string(game_.texts.sCONNESSO), 8);
    banner_.jumpIn();
}

void Login::storeProfile(const Profile& profile) {
    SaveRecord& sho = game_.sho;
    // Set ahead of the early return, so that an account already in the save has its id in the
    // flags too.
    game_.flags.userFbID = profile.id;
    // An unchanged account was announced from the save in `fbConnect`; returning here spares a
    // second cloud check.
    if (sho.get(key::userFbNameCompl) == profile.fullName && sho.get(key::userFbID) == profile.id) {
        return;
    }
    sho.set(key::userFbID, profile.id);
    sho.set(key::userFbName, profile.firstName);
    sho.set(key::userFbNameCompl, profile.fullName);
    sho.flush();
    announceAccount();
}

void Login::announceAccount() {
    write(kNameLine, "• " + game_.sho.get(key::userFbNameCompl) + " •", 16);
    sync_.Check();
}

void Login::switchOff(const char* status) {
    game_.sho.set(key::facebookEnabled, false);
    offerLogin(status);
    banner_.end(SyncBanner::Look::Error);
}

void Login::offerLogin(const char* status) {
    write(kStatusLine, status);
    setVisible("popUpNoFacebook", true);
    allowPlay();
}

void Login::allowPlay() {
    setVisible("testoPrimoAvvio", false);
    setVisible("cmdPlay", true);
}

Clip* Login::onStartScreen(std::string_view path) const {
    return playing_ ? nullptr : game_.root.find(path);
}

void Login::write(std::string_view field, std::string text, std::optional<double> yInAltroFont) {
    if (Clip* line = onStartScreen(field)) {
        line->setText(std::move(text));
        // Only a line that was given a y is moved, and only while `ALTROFONT` is set; otherwise it
        // stays where it stands.
        if (yInAltroFont && game_.texts.ALTROFONT) {
            line->setY(*yInAltroFont);
        }
    }
}

void Login::setVisible(std::string_view path, bool visible) {
    if (Clip* clip = onStartScreen(path)) {
        clip->setVisible(visible);
    }
}

} // namespace dudezaru
