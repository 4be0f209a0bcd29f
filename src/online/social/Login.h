#pragma once

#include "online/cloud/CloudSync.h"

namespace dudezaru {

/// The hashtag of every share that has one.
inline constexpr const char* kHashtag = "#Dudezaru";

/// The session with the social network, the account that it stores in the save record, and what the
/// start screen says about both.
class Login {
public:
    Login(const GameContext& game, SyncBanner& banner, CloudSync& sync);

    /// Logs in if that is wanted, and otherwise offers to.
    void start();
    /// Opens a session unless one is open, and checks the cloud if an account is stored.
    void fbConnect();
    /// Leaves the start screen alone from now on, and session events until the next `fbConnect`.
    void leaveStartScreen();

    /// True with an open session. Without one it starts the login: the caller drops its action, and
    /// the player tries again afterwards.
    bool requireSession();
    /// Opens the share dialog, if `requireSession` allows. `completed` may be empty.
    void share(Share content, std::function<void()> completed = {});

private:
    void facebook_sessionHandler(SessionEvent event);
    void fcmdFacebookConn();
    void showConnected();
    void storeProfile(const Profile& profile);
    void announceAccount();
    void switchOff(const char* status);
    void offerLogin(const char* status);
    void allowPlay();
    /// A clip of the start screen, or null once that screen is being left.
    Clip* onStartScreen(std::string_view path) const;
    void write(std::string_view field, std::string text, std::optional<double> yInAltroFont = {});
    void setVisible(std::string_view path, bool visible);

    GameContext game_;
    Social& social_;
    SyncBanner& banner_;
    CloudSync& sync_;
    ScopedConnection sessionEvents_;
    bool playing_ = false;
};

} // namespace dudezaru
