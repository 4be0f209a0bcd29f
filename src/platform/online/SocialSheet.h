#pragma once

#include "platform/motion/Delay.h"
#include "platform/motion/Tweens.h"
#include "platform/online/LocalProfiles.h"
#include "platform/stage/Stage.h"

#include <deque>

namespace dudezaru {

class Platform;

/// The dialogs of the local profiles, drawn over the stage one at a time in the order asked for.
/// OK always closes one: with nothing typed or picked it declines, as the cross and the back key
/// do.
class SocialSheet {
public:
    SocialSheet(Platform& platform, LocalProfiles& profiles);

    /// The card comes up after `wait`, or at a tap. `outcome` gets nothing when the player
    /// declines.
    void askName(Millis wait, std::function<void(std::optional<Profile>)> outcome);
    void askFriends(std::string message, Social::RequestOutcome outcome);
    void askShare(Share content, Social::ShareOutcome outcome);

private:
    enum class Page { SignIn = 1, Friends, Share };

    struct Dialog {
        Page page;
        /// Fills the card and wires its OK button.
        std::function<void(Clip& card)> fill;
        std::function<void()> cancelled;
        Millis wait{};
    };

    void queue(Dialog dialog);
    void showNext();
    double restingY() const;
    void rise();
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
    Delay rising_;
    /// Ids, in the order in which they were picked.
    std::vector<std::string> picked_;
    ScopedConnection backKey_;
};

} // namespace dudezaru
