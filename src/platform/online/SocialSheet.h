#pragma once

#include "platform/motion/Tweens.h"
#include "platform/online/LocalProfiles.h"
#include "platform/stage/Stage.h"

#include <deque>

namespace dudezaru {

/// The dialogs of the local profiles, drawn over the stage one at a time in the order asked for.
class SocialSheet {
public:
    SocialSheet(Stage& stage, Tweens& tweens, LocalProfiles& profiles);

    /// `outcome` gets nothing when the player declines.
    void askName(std::function<void(std::optional<Profile>)> outcome);
    void askFriends(std::string message, Social::RequestOutcome outcome);
    void askShare(Share content, Social::ShareOutcome outcome);

private:
    enum class Page { SignIn = 1, Friends, Share };

    struct Dialog {
        Page page;
        /// Fills the card and wires its OK button.
        std::function<void(Clip& card)> fill;
        std::function<void()> cancelled;
    };

    void queue(Dialog dialog);
    void showNext();
    void cancel();
    /// Takes the sheet away, then runs `outcome`.
    void close(const std::function<void()>& outcome);

    void listFriends(Clip& card);
    void addTypedFriend(Clip& card);

    Stage& stage_;
    Tweens& tweens_;
    LocalProfiles& profiles_;
    /// The first is on show.
    std::deque<Dialog> dialogs_;
    ClipRef sheet_;
    /// Ids, in the order in which they were picked.
    std::vector<std::string> picked_;
    ScopedConnection backKey_;
};

} // namespace dudezaru
