/*
 * Drives the whole game without a fixed script, first by going to every screen by name and then by
 * letting a seeded Monkey play at random. The seed is what makes a run repeatable, so it must
 * settle the steps, the screens and the final record, and it must stand in the message when a rule
 * is broken.
 */
#include "drive/Monkey.h"

#include "support/Playing.h"

namespace dudezaru {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Screens, EachCanBeReachedAndLeftByRealInput) {
    Player player({.login = LoginAnswer::Local});
    // These belong to a first start and can be passed only once, in this order. The loop below
    // therefore leaves out what lies behind the start, and going back to story-1 must throw NoWay.
    for (const char* name : {"sign-in", "story-1", "mayor", "eggs", "naming", "greeting"}) {
        goTo(player, name);
    }
    for (const GameScreen& screen : gameScreens()) {
        if (!behindStart(screen)) {
            ASSERT_NO_THROW(goTo(player, screen.name)) << screen.name;
        }
    }
    EXPECT_THROW(goTo(player, "story-1"), NoWay);
}

TEST(Monkey, PlaysTheSameForTheSameSeed) {
    const auto lifeOf = [](std::uint64_t seed) {
        Player player({.seed = seed});
        const Monkey::Report report = Monkey(player, {.paints = false}).play(3min);
        return std::tuple(report.steps, report.screens, player.sho().values());
    };
    const auto life = lifeOf(1);
    EXPECT_TRUE(lifeOf(1) == life);
    EXPECT_FALSE(lifeOf(2) == life);
}

TEST(Monkey, NoticesABrokenRuleAndNamesItsSeed) {
    // Each key is also the word that the error message must contain. The last fault hides the only
    // button tapped to leave the popup, which must be reported as being trapped.
    const std::map<std::string, std::function<void(Player&)>> faults{
        {"gemme", [](Player& player) { player.sho().set(key::gemme, -1); }},
        {"igiene", [](Player& player) { player.sho().set(key::igiene, std::nan("")); }},
        {"trapped",
         [](Player& player) {
             goTo(player, "level-up");
             player.clip("popUpLevel.cmdClose").hide();
         }},
    };
    for (const auto& [word, commit] : faults) {
        Player player({.seed = 7});
        givePet(player);
        openRoom(player);
        commit(player);
        EXPECT_THAT([&] { Monkey(player, {.restarts = false, .paints = false}).play(10min); },
                    ThrowsMessage<BrokenRule>(AllOf(HasSubstr("seed 7"), HasSubstr(word))));
    }
}

} // namespace
} // namespace dudezaru
