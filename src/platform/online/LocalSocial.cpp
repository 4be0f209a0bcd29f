/*
 * Signs in the remembered player or asks for a name, and puts shares and game requests to the
 * player on the same sheet. A login runs from openSession through login_ to answerLogin, which
 * clears opening_ on success and on refusal, so that a later attempt can start.
 */
#include "platform/online/LocalSocial.h"

#include "platform/Platform.h"

#include <algorithm>

namespace dudezaru {

LocalSocial::LocalSocial(Platform& platform, std::filesystem::path picturesFolder)
    : StandInSocial(*platform.http, std::move(picturesFolder)), scheduler_(platform.scheduler),
      profiles_(platform.dataFolder), sheet_(platform, profiles_), login_(platform.scheduler) {}

void LocalSocial::openSession(const std::vector<std::string>& /*permissions*/, bool /*readOnly*/) {
    // Further calls while a login is under way are dropped, so one login gets one answer.
    if (std::exchange(opening_, true)) {
        return;
    }
    login_.once(0ms, [this] {
        if (const auto player = profiles_.player()) {
            answerLogin(player);
        } else {
            // Only the rest of the hold is waited for: held until 5000 ms with the clock at 3000,
            // the card waits 2000. Once the hold has passed, the wait is zero, never negative.
            const Millis held = std::max(heldUntil_ - scheduler_.now(), Millis{});
            sheet_.askName(held, [this](const auto& profile) { answerLogin(profile); });
        }
    });
}

void LocalSocial::answerLogin(const std::optional<Profile>& profile) {
    opening_ = false;
    if (profile) {
        profiles_.setPlayer(*profile);
        signIn(*profile);
    } else {
        sessionEvent(SessionEvent::Cancelled);
    }
}

void LocalSocial::share(Share content, ShareOutcome outcome) {
    auto finish = [this, photo = content.photo, outcome = std::move(outcome)](bool accepted) {
        // Without a photo the player's OK is enough; with one, the share is completed only if the
        // file was written.
        const bool completed = accepted && (!photo || keep(*photo));
        if (outcome) {
            outcome(completed);
        }
    };
    sheet_.askShare(std::move(content), std::move(finish));
}

void LocalSocial::requestGame(const GameRequest& request, RequestOutcome outcome) {
    sheet_.askFriends(request.message, std::move(outcome));
}

} // namespace dudezaru
