/*
 * Plays the mole game through a driven Player and checks what it shows, sounds, stores and pays.
 * The fixture opens the game's page for a pet in its room; a test then taps cmdNewGame and lets
 * whackMoles or the clock run the match. The hit count from whackMoles is the expected score, and
 * moleCoins turns it into the coins for the pot, which reach the pet's money on leaving the game.
 */
#include "drive/GameMoves.h"
#include "games/mole/MoleRules.h"
#include "support/Playing.h"

namespace dudezaru {
namespace {

using testing::ElementsAre;

class MoleGameTest : public testing::Test {
protected:
    MoleGameTest() {
        givePet(player);
        openRoom(player);
        openGame(player, Launcher::Page::Mole);
    }

    std::string text(const std::string& holder) const {
        return player.clip("talpagame." + holder + ".txt").text();
    }
    // Skips the seven characters of label before the number. stoi takes a minus sign too, and
    // throws if no digits follow.
    int score() const { return std::stoi(text("barra.txtPunteggio").substr(7)); }
    int pot() const { return player.game().flags.soldiVinti; }

    /// Waits for a mole with a helmet, and returns its path.
    std::string nextHelmet() {
        std::string found;
        player.until(
            [&] {
                // There is no break, so with several helmets up the highest hole wins. The mole
                // must also have its y below -190, not just a visible helmet.
                for (int hole = 1; hole <= 9; ++hole) {
                    const std::string mole = "talpagame.t" + std::to_string(hole) + ".ogg";
                    if (player.sees(mole + ".casco") && player.clip(mole).y() < -190) {
                        found = mole;
                    }
                }
                return !found.empty();
            },
            50s);
        return found;
    }

    Player player{{.screen = {1000, 2100}}};
};

TEST(MoleRules, APositiveScorePaysACoinAndOneMoreForEveryTen) {
    // 35 gives 1 + 35 / 10 = 4 coins, while 0 and less give none, not even the first coin.
    for (const auto& [score, coins] : {std::pair{-4, 0}, {0, 0}, {9, 1}, {10, 2}, {35, 4}}) {
        EXPECT_EQ(moleCoins(score), coins) << score;
    }
}

TEST_F(MoleGameTest, AGoodMatchSetsItsRecordAndIsPaidInTheRoom) {
    player.tap("talpagame.cmdDifficile");
    player.tap("talpagame.cmdNewGame");
    const int hits = whackMoles(player);
    ASSERT_GT(hits, 50);
    // The moles that were still up at the end cost nothing.
    player.wait(2s);
    EXPECT_EQ(text("txtPuntTalpa"), "Final Score: " + std::to_string(hits));
    EXPECT_EQ(text("hs.txtHShard"), "Hard: " + std::to_string(hits));
    EXPECT_EQ(text("hs.txtHSmedium"), "Normal: 0");
    EXPECT_TRUE(player.sees("talpagame.isHS"));

    player.tap("talpagame.cmdBackMenu");
    EXPECT_EQ(player.clip("talpagame.puntatore").y(), 133);
    // The level is set before leaving, when the pot is paid. With 55 hits, the pot is 6 and the
    // money goes from 120 to 132.
    player.sho().set(key::level, 20);
    player.tap("talpagame.cmdExit");
    EXPECT_EQ(player.sho().get(key::soldi), 120 + 2 * moleCoins(hits));
    player.restart();
    EXPECT_EQ(player.sho().get(key::hshard), hits);
}

TEST_F(MoleGameTest, ALesserScoreLeavesTheRecordButStillFillsThePot) {
    player.sho().set(key::hseasy, 500);
    player.game().flags.soldiVinti = 3;
    player.tap("talpagame.cmdFacile");
    player.tap("talpagame.cmdNewGame");
    const int hits = whackMoles(player);
    EXPECT_FALSE(player.sees("talpagame.isHS"));
    EXPECT_EQ(player.sho().get(key::hseasy), 500);
    EXPECT_EQ(pot(), 3 + moleCoins(hits));
}

TEST_F(MoleGameTest, AnUnplayedMatchCountsDownLastsAMinuteAndPaysNothing) {
    EXPECT_NEAR(player.clip("talpagame.logo").y(), -849, 1e-6);
    player.requests();
    player.tap("talpagame.cmdNewGame");
    player.wait(1010ms);
    EXPECT_EQ(text("txtContoRovescia"), "3...");
    player.wait(3s);
    EXPECT_THAT(player.soundsPlayed(),
                ElementsAre("_tap", "sBlink2", "sBlink2", "sBlink2", "sBlink1", "sMole"));
    EXPECT_NEAR(player.clip("talpagame.barra").y(), -858, 1e-6);

    player.wait(30s);
    player.background();
    player.foreground();
    // The waits now add up to 63.99 s: four of countdown and just under sixty of play. The match
    // must still run here and be over 20 ms later, so going to the background and back may not
    // shift its clock.
    player.wait(29980ms);
    EXPECT_EQ(player.clip("talpagame.barra.tempo").frame(), 1);
    EXPECT_LT(score(), -50);
    EXPECT_EQ(score() % 2, 0);

    player.wait(20ms);
    EXPECT_THAT(text("txtPuntTalpa"), testing::StartsWith("Final Score: -"));
    EXPECT_EQ(pot(), 0);
    EXPECT_EQ(player.sho().get(key::hsmedium), 0);
}

TEST_F(MoleGameTest, AHelmetTakesATapOfItsOwnAndAMoleCountsOnce) {
    player.tap("talpagame.cmdNewGame");
    const Point spot = player.reach(nextHelmet());
    const int before = score();
    // The gains count from before the first tap: the helmet gives 0, the mole 1, and a third tap
    // on the same spot leaves it at 1.
    for (const int gained : {0, 1, 1}) {
        player.tap(spot);
        EXPECT_EQ(score(), before + gained);
    }

    // Knocking the helmet off does not buy time.
    const std::string mole = nextHelmet();
    player.tap(mole);
    EXPECT_TRUE(player.clip(mole).shows(4));
    player.wait(1190ms);
    EXPECT_TRUE(player.clip(mole).shows(2));
}

} // namespace
} // namespace dudezaru
