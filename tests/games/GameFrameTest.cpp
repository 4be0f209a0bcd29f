/*
 * Checks the frame around the games: the launcher on the television, the room that rests while a
 * game is open, and the payout on the way back. The tests turn launcher pages with its arrows,
 * press play and leave through a game's own exit button. The pot is set by hand where a payout is
 * needed, so no game has to be won.
 */
#include "drive/GameMoves.h"
#include "support/Playing.h"

namespace dudezaru {
namespace {

using Page = Launcher::Page;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const std::string kLauncher = "schermoTV.launcher";
const std::string kBack = kLauncher + ".cmdGiocoInd";
const std::string kNext = kLauncher + ".cmdGiocoAva";
const std::string kPlay = kLauncher + ".cmdPlay";

/// Turns to the last page, and returns the pages seen.
std::vector<int> leafThrough(Player& player) {
    std::vector<int> pages{player.clip(kLauncher).frame()};
    // The next arrow disappears on the last page, which ends the loop. The page open at the start
    // is counted too.
    while (player.sees(kNext)) {
        player.tap(kNext);
        pages.push_back(player.clip(kLauncher).frame());
    }
    return pages;
}

TEST(Launcher, TurnsItsPagesAndStartsOnTheFirstEachTime) {
    Player player;
    givePet(player);
    openRoom(player);
    openLauncher(player);
    EXPECT_FALSE(player.sees(kBack));
    // Pages above 4 depend on the promotion addresses of the build, so this asks for the four
    // games and allows more.
    EXPECT_THAT(leafThrough(player), testing::IsSupersetOf({1, 2, 3, 4}));

    // Switches the television off and on with the launcher on its last page. One step forward then
    // shows Lights, the second page, so it must have reopened on the first.
    player.tap("accendiTV");
    player.tap("accendiTV");
    player.until("schermoTV.cmdGames", 10s);
    player.tap("schermoTV.cmdGames");
    player.tap(kNext);
    EXPECT_TRUE(player.clip(kLauncher).shows(Page::Lights));
    player.tap(kBack);
    EXPECT_TRUE(player.clip(kLauncher).shows(Page::Mole));
}

TEST(Launcher, OffersOnlyThePromotionsThatHaveAnAddress) {
    struct Case {
        bool iOS;
        std::string firstIos, firstAndroid, secondIos;
        std::vector<int> pages;
        std::vector<std::string> opened;
    };
    for (const Case& each : std::vector<Case>{
             {false, "", "", "", {1, 2, 3, 4}, {}},
             {false, "i1", "a1", "", {1, 2, 3, 4, 5}, {"a1"}},
             {true, "i1", "a1", "", {1, 2, 3, 4, 5}, {"i1"}},
             {true, "", "a1", "i2", {1, 2, 3, 4, 6}, {"i2"}},
             {false, "i1", "a1", "i2", {1, 2, 3, 4, 5, 6}, {""}},
         }) {
        Player player({.facts = {.iOS = each.iOS}});
        givePet(player);
        openRoom(player);
        BuildSettings settings;
        settings.promo1IosUrl = each.firstIos;
        settings.promo1AndroidUrl = each.firstAndroid;
        settings.promo2IosUrl = each.secondIos;
        // Builds a launcher from this case's own addresses. A promotion without one is passed over
        // while turning: the fourth case goes from page 4 straight to 6.
        Launcher launcher(player.game(), settings);
        std::vector<std::string> opened;
        launcher.promotionChosen.connect([&](const std::string& url) { opened.push_back(url); });

        openLauncher(player);
        EXPECT_EQ(leafThrough(player), each.pages);
        player.tap(kPlay);
        EXPECT_EQ(opened, each.opened);
    }
}

TEST(GameFrame, TheHomeStandsStillAndSilentUntilTheExit) {
    // On a tall screen the game and the room need different views, so the exit has to bring the
    // room's view back.
    Player player({.screen = {1080, 2340}});
    givePet(player);
    openRoom(player);
    const Rect roomView = player.platform().stage.view();
    openGame(player, Page::Lights);
    EXPECT_FALSE(player.sees("sfondo") || player.sees("Pomberl") || player.sees("barra"));
    EXPECT_NEAR(player.platform().stage.view().centre().y, 480, 1);

    // Neither a trip to the background nor the Back key may wake the room: fame stands still for
    // 30 seconds and the room's music stays off.
    player.requests();
    player.background();
    player.foreground();
    const double fame = player.sho().get(key::fame);
    player.wait(30s);
    player.key(KeyPress::Back);
    EXPECT_EQ(player.sho().get(key::fame), fame);
    EXPECT_THAT(player.soundsPlayed(), Not(Contains("sSottofondo")));

    player.tap("lightsgame.cmdExit");
    EXPECT_THAT(player.soundsPlayed(), ElementsAre("sSottofondo"));
    EXPECT_TRUE(player.sees("sfondo") && player.sees("Pomberl") && player.sees("barra"));
    EXPECT_FALSE(player.sees("lightsgame") || player.game().flags.staGiocando);
    EXPECT_EQ(player.platform().stage.view(), roomView);
    EXPECT_TRUE(player.clip(kLauncher).shows(Page::Lights));
    EXPECT_EQ(player.sho().get(key::soldi), 120);
    // With the game gone, the room's clock runs again and fame starts to drop.
    player.wait(7s);
    EXPECT_LT(player.sho().get(key::fame), fame);
}

TEST(GameFrame, TheExitPaysThePotOnce) {
    Player player;
    givePet(player);
    player.sho().set(key::level, 20);
    openRoom(player);
    openGame(player, Page::Mole);
    const double felicita = player.sho().get(key::felicita);
    const double xp = player.sho().get(key::xp);
    player.game().flags.soldiVinti = 12;

    player.tap("talpagame.cmdExit");
    // Opens the same game again and leaves it without winning. Had the pot survived the first
    // exit, the sums below would be counted twice.
    player.tap(kPlay);
    player.tap("talpagame.cmdExit");
    // A pot of 12 is worth three times as much felicita, 36, twice as many coins, 24, and a
    // quarter as much xp, 3.
    EXPECT_DOUBLE_EQ(player.sho().get(key::felicita), felicita + 36);
    EXPECT_EQ(player.sho().get(key::soldi), 120 + 2 * 12);
    // The wallet adds its own 0.3.
    EXPECT_NEAR(player.sho().get(key::xp), xp + 3.3, 1e-9);
}

TEST(GameFrame, APayoutStaysInTheRoomWhenTheNextGameOpens) {
    Player player;
    givePet(player);
    player.sho().set(key::level, 20);
    openRoom(player);
    openLauncher(player);
    for (const auto& [page, exit] : {std::pair{Page::Mole, "talpagame.cmdExit"},
                                     {Page::Lights, "lightsgame.cmdExit"},
                                     {Page::Flying, "buzzlygame.cmdBuzzlyExit"},
                                     {Page::Car, "cargame.cmdCarExit"}}) {
        SCOPED_TRACE(exit);
        // Turns forward from the page of the game just left, so the list above must follow the
        // order of the pages.
        while (!player.clip(kLauncher).shows(page)) {
            player.tap(kNext);
        }
        player.tap(kPlay);
        player.until(exit, 10s);
        player.game().flags.soldiVinti = 5;
        player.tap(exit);
        // Half a second in, the popup is on screen and still running, which is when the next game
        // is opened over it.
        player.wait(500ms);
        ASSERT_FALSE(sight(player, "animazioneSoldi").area.empty());

        player.tap(kPlay);
        player.until(exit, 10s);
        // The popup's clip goes on playing, yet it covers no area of the screen while the game is
        // open.
        EXPECT_TRUE(player.sees("animazioneSoldi.txtSoldi1")) << "the popup runs on";
        EXPECT_TRUE(sight(player, "animazioneSoldi").area.empty());
        player.tap(exit);
    }
}

} // namespace
} // namespace dudezaru
