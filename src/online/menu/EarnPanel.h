#pragma once

#include "online/social/Login.h"

namespace dudezaru {

class Home;

/// The menu's sheet `get_`, which pays for a like, a follow, invitations and two daily shares.
class EarnPanel {
public:
    EarnPanel(const GameContext& game, Home& home, Login& login, CloudSync& sync);

private:
    /// When an action was last done, and the overlay that says "today". A mark holds a weekday and
    /// a month, so it also matches on the same weekday of the following weeks.
    struct DailyMark {
        Key<int> weekday;
        Key<int> month;
        std::string_view overlay;
    };
    static constexpr DailyMark kInvite{key::inviteDay, key::inviteMonth, "noInvite"};
    static constexpr DailyMark kVideo{key::dt_videoDay, key::dt_videoMonth, "noVideo"};
    static constexpr DailyMark kPost{key::dt_postDay, key::dt_postMonth, "noPost"};

    void visitPage(const std::string& url, Key<bool> paid);
    void finviteFriends();
    void shareDaily(const DailyMark& mark, const std::string& url, std::function<void()> reward);
    void onFacebookVideoOk();
    void onFacebookOkPost();
    void finishShare(const DailyMark& mark);
    void stamp(const DailyMark& mark);
    void showDoneToday();

    GameContext game_;
    Home& home_;
    Login& login_;
    CloudSync& sync_;
    Clip& get_;
};

} // namespace dudezaru
