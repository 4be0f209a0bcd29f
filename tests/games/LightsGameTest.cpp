/*
 * Checks the lights puzzle in its two modes, free boards and numbered levels, together with its
 * settings, stars and saved progress. The tests go through the menus as a player would, and have
 * each board solved by a helper that works out the presses. Progress is put into the player's
 * record before the game is opened, since the game takes it over from there. Coins collect in the
 * pot and reach the purse at the exit.
 */
#include "drive/GameMoves.h"
#include "support/Playing.h"

#include <fstream>

namespace dudezaru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LightsGameTest : public testing::Test {
protected:
    LightsGameTest() {
        givePet(player);
        // High enough for a payout to bring no new level, with its own coins.
        player.sho().set(key::level, 20);
    }

    void openMenu() {
        openRoom(player);
        openGame(player, Launcher::Page::Lights);
        player.until("lightsgame.cmdExit", 1s);
    }
    void tap(const std::string& path) {
        player.until("lightsgame." + path, 1s);
        player.tap("lightsgame." + path);
    }
    void openArcade() {
        tap("menuarcade");
        tap("princ.arcade.cmdArcade");
    }
    /// Progress as a restore from the cloud leaves it.
    void giveProgress(int level, int total, const Value::List& stars) {
        // The list is indexed by level, so slot 0 is a filler: {Value{}, 3, 2, 0} gives three
        // stars to level 1 and two to level 2.
        player.sho().set(key::lightslvl, level);
        player.sho().set(key::lightstotpunteggio, total);
        player.sho().setValue("lightspunteggi", stars);
    }
    // Pressing the same light twice restores the board, so a pair costs two moves and leaves the
    // puzzle as it was.
    void wastePresses(int pairs) {
        for (int press = 0; press < 2 * pairs; ++press) {
            tap("t55");
        }
    }

    std::string text(const std::string& holder) const {
        return player.clip("lightsgame." + holder + ".txt").text();
    }
    int frame(const std::string& path) const { return player.clip("lightsgame." + path).frame(); }
    int pot() const { return player.game().flags.soldiVinti; }

    Player player;
};

TEST_F(LightsGameTest, FreeBoardsPayBySizeAndDifficultyAndAreReplacedAtOnce) {
    struct Case {
        int side, difficulty, presses, coins;
    };
    openMenu();
    for (const Case each : {Case{4, 1, 5, 1}, {5, 2, 6, 4}, {6, 3, 8, 7}, {6, 4, 11, 10}}) {
        const std::string board = "lv" + std::to_string(each.side - 3);
        const int before = pot();
        tap("menufree");
        tap("princ.cmddiff" + std::to_string(each.difficulty));
        tap("princ." + board);

        const auto first = lightsSolution(player, each.side);
        // Asks for another board without solving this one, which must bring a different puzzle and
        // no coins.
        tap("_" + board + "_ricom");
        const auto second = lightsSolution(player, each.side);
        EXPECT_NE(first, second);
        // Only on 6×6 is there no shorter way.
        EXPECT_TRUE(each.side < 6 || std::ssize(second) == each.presses);
        EXPECT_EQ(pot(), before);

        solveLights(player, each.side);
        EXPECT_EQ(pot(), before + each.coins);
        tap("completato.cmdarccontinua");
        EXPECT_FALSE(player.sees("lightsgame.completato"));
        EXPECT_THAT(lightsSolution(player, each.side), testing::Not(IsEmpty()));
        tap("cmdmenu");
    }
    tap("cmdExit");
    // The four boards bring 1 + 4 + 7 + 10 = 22 coins, and the exit pays double.
    EXPECT_EQ(player.sho().get(key::soldi), 120 + 2 * 22);
    EXPECT_TRUE(player.clip("lightsgame").shows(1));
}

TEST_F(LightsGameTest, ABuildThatCancelsOutCountsAsASolveAndNeverLeavesADarkBoard) {
    openMenu();
    tap("menufree");
    tap("princ.cmddiff3");
    tap("princ.lv1");
    const Point restart = player.reach("lightsgame._lv1_ricom");
    // Presses drawn at random rarely cancel each other out, so the board is rebuilt until that
    // once pays, with 20,000 tries as the limit.
    for (int builds = 0; builds < 20'000 && pot() == 0; ++builds) {
        player.tap(restart);
    }
    EXPECT_EQ(pot(), 3);
    EXPECT_THAT(lightsSolution(player, 4), testing::Not(IsEmpty()));
}

TEST_F(LightsGameTest, SettingsAreItsOwnAndOutlastTheRun) {
    // Both general sound settings are off, yet the puzzle still makes its bips: it follows a
    // switch of its own.
    player.sho().set(key::SOUND, false);
    player.sho().set(key::SOUND_Rest, false);
    openMenu();
    player.requests();
    tap("menufree");
    EXPECT_EQ(text("princ.txtdiff"), "Difficulty: \nMedium");
    tap("princ.cmddiff4");
    tap("cmdsuono.cmdsuonooff");
    tap("princ.lv2");
    tap("t33");
    EXPECT_THAT(player.soundsPlayed(), ElementsAre("bip", "bip"));

    player.restart();
    openMenu();
    player.requests();
    tap("menufree");
    EXPECT_EQ(text("princ.txtdiff"), "Difficulty: \nWTF?!");
    tap("cmdsuono.cmdsuonoon");
    tap("princ.lv2");
    EXPECT_THAT(player.soundsPlayed(), ElementsAre("bip"));
}

TEST_F(LightsGameTest, TheFirstFiftyLevelsTakeTheirWholeBudgetAndPayAsTheyOpen) {
    openMenu();
    openArcade();
    for (int level = 1; level <= 50; ++level) {
        ASSERT_EQ(text("txtlvl"), std::to_string(level));
        // The budget shown equals the number of presses in the solution, so solving the board
        // directly leaves no move to spare.
        EXPECT_EQ(text("txtmoves"), std::to_string(lightsSolution(player, 5).size())) << level;
        const int before = pot();
        solveLights(player, 5);
        // The division drops the remainder: level 1 pays 0 + 5, level 4 pays 1 + 5 and level 50
        // pays 10 + 5.
        EXPECT_EQ(pot() - before, (level + 1) / 5 + 5);
        tap("completato.cmdarccontinua");
    }
    player.restart();
    EXPECT_EQ(player.sho().get(key::lightslvl), 51);
    // Three stars for each of 50 levels; the full 1050 levels would make 3150.
    EXPECT_EQ(player.sho().get(key::lightstotpunteggio), 150);
    openMenu();
    tap("menuarcade");
    EXPECT_EQ(text("princ.arcade.txtarcade"), "Continue level 51/1050.\nCompleted: 4.8%");
    EXPECT_EQ(text("princ.arcade.txtstars"), ":150/3150");
    EXPECT_EQ(frame("princ.arcade.barra.barraint"), 4);
}

TEST_F(LightsGameTest, AReplayKeepsTheBestStarsAndPaysNothing) {
    openMenu();
    openArcade();
    // Two moves over the budget cost one star.
    wastePresses(1);
    solveLights(player, 5);
    EXPECT_EQ(frame("stars"), 2);
    // Slot 0 is the filler, level 1 has its two stars, and level 2 is open with none yet.
    EXPECT_EQ(player.sho().value("lightspunteggi").json(), "[null,2,0]");
    tap("completato.cmdarccontinua");
    EXPECT_FALSE(player.sees("lightsgame.highscore") || player.sees("lightsgame.stars"));

    // Going back to a level already solved shows its best result for a moment.
    tap("cmdprec");
    EXPECT_TRUE(player.sees("lightsgame.highscore"));
    EXPECT_EQ(frame("highscore.highscore"), 2);
    player.wait(3s);
    EXPECT_FALSE(player.sees("lightsgame.highscore"));
    // Eight presses on a budget of six leave -2. The board can still be solved, for one star, and
    // the better two stars stay in the total.
    wastePresses(4);
    EXPECT_EQ(text("txtmoves"), "-2");
    solveLights(player, 5);
    EXPECT_EQ(frame("stars"), 1);
    EXPECT_EQ(text("stars.txttotalscore"), "Total stars: 2/3150");
    EXPECT_EQ(text("txtlvl"), "2");
    // Still the five coins of the first solve.
    EXPECT_EQ(pot(), 5);
}

TEST_F(LightsGameTest, NavigationStaysWithinTheOpenLevels) {
    struct Case {
        const char* button;
        const char* level;
        bool rebuilt;
    };
    // Level 13 is the highest one open, so the steps below are held between 1 and 13.
    giveProgress(13, 0, {});
    openMenu();
    openArcade();
    for (const Case each : {Case{"cmdsucc", "13", false},
                            {"cmdsucc10", "13", true},
                            {"cmdprec10", "3", true},
                            {"cmdprec10", "1", true},
                            {"cmdprec", "1", false},
                            {"cmdsucc", "2", true},
                            {"cmdsucc10", "12", true},
                            {"cmd_arc_ricom", "12", true}}) {
        // Ten wasted presses bring the move counter to zero or below. A positive counter after the
        // button therefore means that a fresh board was built.
        wastePresses(5);
        tap(each.button);
        EXPECT_EQ(text("txtlvl"), each.level) << each.button;
        EXPECT_EQ(std::stoi(text("txtmoves")) > 0, each.rebuilt) << each.button;
    }
}

TEST_F(LightsGameTest, TheLastLevelEndsTheGameAndPaysNothing) {
    giveProgress(1050, 0, {});
    openMenu();
    // The second round shows that the last level stays open after the game is completed, and that
    // the level number does not pass 1050.
    for (int round = 0; round < 2; ++round) {
        openArcade();
        EXPECT_EQ(text("txtlvl"), "1050");
        solveLights(player, 5);
        tap("completato.cmdgiocofinito");
    }
    tap("menuarcade");
    EXPECT_EQ(text("princ.arcade.txtarcade"), "Game Completed!");
    EXPECT_EQ(frame("princ.arcade.barra.barraint"), 100);
    EXPECT_EQ(pot(), 0);
    EXPECT_EQ(player.sho().get(key::lightslvl), 1050);
}

TEST_F(LightsGameTest, WildProgressInTheRecordIsBoundedAndCopiedOnlyOnce) {
    // The level is held to 1050 and the total to 3150. In the list, 9 counts as 3, while "two" and
    // -1 count as nothing.
    giveProgress(2'000'000'000, 99'999, {Value{}, 9, "two", -1, 2});
    openMenu();
    tap("menuarcade");
    EXPECT_EQ(text("princ.arcade.txtstars"), ":3150/3150");
    tap("princ.arcade.cmdArcade");
    solveLights(player, 5);
    tap("completato.cmdgiocofinito");
    tap("menuarcade");
    // Counted from the list: 3 for the bounded 9, 2 for level 4 and 3 for the level just solved
    // make 8.
    EXPECT_EQ(text("princ.arcade.txtstars"), ":8/3150");
}

TEST_F(LightsGameTest, TheRecordBringsProgressBackWhenThePuzzleFileIsDamaged) {
    const auto file = player.platform().dataFolder / "lightsdata.vso";
    giveProgress(3, 5, {Value{}, 3, 2, 0});
    // The damage has to be on disk before the menu opens. The temporary stream closes at the end
    // of this statement, which writes it out.
    std::ofstream(file) << std::string(5000, 'x');
    openMenu();
    openArcade();
    EXPECT_EQ(text("txtlvl"), "3");
    solveLights(player, 5);
    // The five stars from the record plus three for level 3 make 8, so both the level and the
    // stars came back.
    EXPECT_EQ(text("stars.txttotalscore"), "Total stars: 8/3150");
}

} // namespace
} // namespace dudezaru
