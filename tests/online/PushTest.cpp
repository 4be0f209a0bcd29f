/*
 * Checks how the game reacts to the player's answer about notifications, with a fake service that
 * notes each call in order.
 */
#include "online/OnlineSupport.h"

namespace dudezaru {
namespace {

using testing::ElementsAre;

// Topics are noted by their bare names beside the fixed words, so one list shows the order of
// registering and subscribing.
struct NotingPush final : Push {
    void setUp(const PushSetup& /*setup*/) override {}
    Authorisation authorisation() const override { return state; }
    void requestAuthorisation() override { calls.emplace_back("ask"); }
    void openSettings() override { calls.emplace_back("settings"); }
    void registerDevice() override { calls.emplace_back("register"); }
    void subscribe(const std::string& topic) override { calls.push_back(topic); }

    /// What the game does about the player's answer.
    std::vector<std::string> answer(Authorisation given) {
        calls.clear();
        // The new state must be in place before the game is told, as it may ask for it from within
        // that call.
        state = given;
        authorisationChanged();
        return calls;
    }

    Authorisation state = Authorisation::NotDetermined;
    std::vector<std::string> calls;
};

TEST(PushTopics, AsksFirstAndThenFollowsEachAnswer) {
    Player player;
    // Swapped in before the room opens, since entering it is what makes the game ask.
    player.platform().push = std::make_unique<NotingPush>();
    auto& push = static_cast<NotingPush&>(*player.platform().push);
    enterWithPet(player);
    EXPECT_THAT(push.calls, ElementsAre("ask"));
    EXPECT_THAT(push.answer(Authorisation::Denied), ElementsAre("settings"));
    // The device is registered before any topic is subscribed to.
    EXPECT_THAT(push.answer(Authorisation::Authorised), ElementsAre("register", "GLOBAL", "PMB-1"));
}

} // namespace
} // namespace dudezaru
