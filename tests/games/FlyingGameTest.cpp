/*
 * Checks the flying game from its random draw and its save file up to flights played through a
 * Player. The fixture gives a pet, opens the game from the room and reads the state from the clips
 * under "buzzlygame". A flight runs from the start button through flaps to a crash, after which
 * Retry begins another and Menu leads to the exit that pays the pot. Tests that need an exact
 * situation stop the tweens or move an obstacle by hand.
 */
#include "drive/GameMoves.h"
#include "drive/Pilots.h"
#include "games/flying/Draw.h"
#include "games/flying/FlyingSave.h"
#include "support/Playing.h"

namespace dudezaru {
namespace {

using namespace testing;

TEST(FlyingDraw, TheEndsComeHalfAsOftenAndTheExcludedNever) {
    Random random(1);
    std::map<int, double> share;
    for (int draw = 0; draw < 10'000; ++draw) {
        share[nRandom(random, 1, 5, 3)] += 1e-4;
    }
    // The weights for 1, 2, 4 and 5 are 1, 2, 2 and 1, which gives sixths and thirds. A single 3
    // would add a key and fail the match.
    const auto rare = DoubleNear(1.0 / 6, 0.02);
    const auto common = DoubleNear(1.0 / 3, 0.02);
    EXPECT_THAT(share, ElementsAre(Pair(1, rare), Pair(2, common), Pair(4, common), Pair(5, rare)));
}

TEST(FlyingFile, TheBestScoreUnlocksCostumesForGood) {
    const TemporaryFolder folder;
    // Each row builds on the file left by the one before: the score of 4 leaves the best at 35 and
    // the three costumes unlocked.
    const struct {
        int score;
        int best;
        int costumes;
    } flights[]{{19, 19, 1}, {35, 35, 3}, {4, 35, 3}, {99, 99, 5}, {100, 100, 6}};
    for (const auto& flight : flights) {
        // The score is written through one object and read back through a new one, so the checks
        // see what reached the folder.
        FlyingSave(folder.path()).recordFlight(flight.score);
        const FlyingSave reopened(folder.path());
        EXPECT_EQ(reopened.highScore(), flight.best);
        for (int costume = 1; costume <= 6; ++costume) {
            EXPECT_EQ(reopened.unlocked(costume), costume <= flight.costumes) << flight.score;
        }
    }
}

class Flight : public Test {
protected:
    explicit Flight(ScreenSize screen = {}) : player({.screen = screen}) {
        givePet(player);
        open();
    }

    // Kept apart from the constructor because a test that restarts the player has to open the game
    // again, without a second pet.
    void open() {
        openRoom(player);
        openGame(player, Launcher::Page::Flying);
    }
    Clip& part(const std::string& path) { return player.clip("buzzlygame." + path); }
    void tap(const std::string& path) { player.tap("buzzlygame." + path); }
    // Frame 3 of the body marks the crash; the helpers and loops below stop on it.
    bool crashed() { return part("mosca.corpo").shows(3); }
    std::string score() { return part("txtBuzzlyPunt.txt").text(); }
    int pot() { return player.game().flags.soldiVinti; }

    /// Lets the fly drop, and waits for Retry and Menu.
    void giveUp() {
        player.until([&] { return crashed(); }, 2s);
        player.wait(1700ms);
    }

    Player player;
};

TEST_F(Flight, TwoFlightsFromTheTvArePaidOutTogether) {
    tap("cmdBuzzlyStart");
    const int scenery = part("sfn").frame();
    flyTo(player, 5);
    EXPECT_EQ(score(), "5");
    giveUp();
    EXPECT_EQ(pot(), 1);
    EXPECT_TRUE(part("bagliore").visible());
    EXPECT_THAT(player.requests(), Contains(Field(&Request::kind, "vibration")).Times(1));

    tap("cmdBuzzlyRetry");
    EXPECT_NE(part("sfn").frame(), scenery);
    EXPECT_EQ(part("txtBuzzlyPunt.txtH").text(), "5");
    flyTo(player, 7);
    EXPECT_EQ(part("txtBuzzlyPunt.txtH").text(), "7");
    giveUp();
    // The second flight adds to the pot instead of replacing it. The exit then pays double, so 120
    // coins become 120 + 2 × 3 = 126.
    EXPECT_EQ(pot(), 3);

    // The exit cannot be reached from the crash screen; the way out leads through the menu.
    EXPECT_FALSE(player.spotOn("buzzlygame.cmdBuzzlyExit"));
    tap("cmdBuzzlyMenu");
    tap("cmdBuzzlyExit");
    EXPECT_TRUE(player.sees("Pomberl"));
    EXPECT_EQ(player.sho().get(key::soldi), 126);

    player.wait(1s);
    EXPECT_FALSE(player.game().tweens.running(part("mosca"))) << "a hidden game rests";
}

TEST_F(Flight, LeftAloneTheFlyRisesOnceAndFalls) {
    tap("cmdBuzzlyStart");
    // The start itself gives one flap: its top is at y 305, and without another the crash comes
    // between 1000 and 1050 ms.
    player.wait(270ms);
    EXPECT_NEAR(part("mosca").y(), 305, 0.01);
    player.wait(730ms);
    EXPECT_FALSE(crashed());
    player.wait(50ms);
    EXPECT_TRUE(crashed());
    EXPECT_EQ(pot(), 0);
}

TEST_F(Flight, TheFlyCannotClimbOverTheObstacles) {
    tap("cmdBuzzlyStart");
    // Flapping every 50 ms for up to four seconds holds the fly near its ceiling, where it must
    // still meet an obstacle before scoring.
    for (int press = 0; press < 80 && !crashed(); ++press) {
        player.tap(Point{320, 600});
        player.wait(50ms);
        ASSERT_GE(part("mosca").y(), -135);
    }
    EXPECT_TRUE(crashed());
    EXPECT_EQ(score(), "0");
}

TEST_F(Flight, EveryLookOfEveryObstacleFillsItsCollisionBox) {
    const std::vector<int> expectedLooks{3, 3, 4, 4, 3};
    for (const std::string name : {"sup1", "inf1"}) {
        Clip& obstacle = part(name);
        std::vector<int> looks;
        for (int scenery = 1; scenery <= obstacle.frames(); ++scenery) {
            obstacle.gotoAndStop(scenery);
            looks.push_back(obstacle["ostacolo"].frames());
            for (int look = 1; look <= looks.back(); ++look) {
                SCOPED_TRACE(name + " " + std::to_string(scenery) + " " + std::to_string(look));
                obstacle["ostacolo"].gotoAndStop(look);
                // The y of an obstacle is the edge that faces the gap: the bottom of the upper one
                // and the top of the lower one. Placing obstacles by their y relies on this.
                const Rect box = obstacle.bounds();
                EXPECT_NEAR(box.width, 120, 3);
                EXPECT_NEAR(name == "sup1" ? box.bottom() : box.y, obstacle.y(), 2);
                EXPECT_GE(box.height, 880) << "it reaches the edge of a tall screen";
            }
        }
        EXPECT_EQ(looks, expectedLooks);
    }
}

TEST_F(Flight, OnlyTheBodyCollidesHoweverItIsTurned) {
    tap("cmdBuzzlyStart");
    // Without tweens the fly hangs still, and the gap set below is the gap that is tested.
    player.game().tweens.stopAll();
    part("mosca").setRotation(45);
    // The miss has to come first, because a crash ends the flight. The edge of the turned body
    // lies between 27 and 33 from its centre.
    for (const auto& [gap, hit] : {std::pair{33, false}, std::pair{27, true}}) {
        part("sup1").setPosition(part("mosca").position() - Point{0, 1.0 * gap});
        player.wait(50ms);
        EXPECT_EQ(crashed(), hit) << gap;
    }
}

TEST_F(Flight, ASlowFrameCannotCarryTheFlyThroughAnObstacle) {
    // The first flap brushes the bottom of this obstacle from the 100th to the 500th ms.
    tap("cmdBuzzlyStart");
    part("sup1").setPosition(part("mosca").position() - Point{0, 100});
    player.wait(1s);
    EXPECT_TRUE(crashed());
    EXPECT_EQ(part("mosca").y(), 930) << "it has fallen all the way";
}

TEST_F(Flight, TheBackgroundPausesUntilTheButtonClearsTheWayAndResumes) {
    tap("cmdBuzzlyStart");
    flyTo(player, 2);
    const double height = part("mosca").y();
    // The second round interrupts a game that is already paused, which must leave it paused. A tap
    // on the open screen does not resume it either.
    for (int time = 0; time < 2; ++time) {
        player.background();
        player.foreground();
        player.tap(Point{320, 600});
        player.wait(5s);
        EXPECT_TRUE(part("cmdPause").shows(2));
        EXPECT_EQ(part("mosca").y(), height);
        EXPECT_EQ(score(), "2");
    }

    player.requests();
    tap("cmdPause");
    const Millis resumed = player.game().scheduler.now();
    EXPECT_THAT(player.soundsPlayed(), ElementsAre("musica"));
    // Resuming sends the six obstacles back to x 800, so the fly has a clear way and the next
    // point takes about 3.9 seconds.
    for (const char* name : {"sup1", "sup2", "sup3", "inf1", "inf2", "inf3"}) {
        EXPECT_EQ(part(name).x(), 800);
    }
    flyTo(player, 3);
    EXPECT_NEAR((player.game().scheduler.now() - resumed).count(), 3900, 120);
    // Both are measured at the edges facing the gap, so 281 is the opening the fly has to pass.
    EXPECT_EQ(part("inf1").y() - part("sup1").y(), 281);
}

TEST_F(Flight, APauseOnTheVergeOfACrashLeavesTheGameSound) {
    // Tries twelve moments from 1000 to 1033 ms, around the time at which an unattended fly hits
    // the ground.
    for (Millis moment = 1000ms; moment < 1034ms; moment += 3ms) {
        tap("cmdBuzzlyStart");
        player.wait(moment);
        player.background();
        player.foreground();
        player.wait(1s);
        // If the pause came before the crash, the flight is still waiting and must be resumed
        // before the fly can fall.
        if (!crashed()) {
            tap("cmdPause");
        }
        giveUp();
        ASSERT_TRUE(part("cmdPause").shows(1));
        tap("cmdBuzzlyMenu");
    }
}

TEST_F(Flight, TheMusicSwitchOutlastsARestart) {
    tap("cmdBuzzlyStart");
    tap("cmdMusica");
    player.restart();
    open();
    player.requests();
    tap("cmdBuzzlyStart");
    EXPECT_TRUE(part("cmdMusica").shows(2));
    EXPECT_THAT(player.requests(), IsEmpty());
    tap("cmdMusica");
    EXPECT_THAT(player.soundsPlayed(), ElementsAre("musica"));
}

TEST_F(Flight, ASongSwitchedOnAfterACrashPlaysIntoTheMenuButNotIntoTheRoom) {
    tap("cmdBuzzlyStart");
    giveUp();
    // Off and on again, so the song is started after the crash. Going to the menu must then send
    // no request, neither to stop it nor to start it anew.
    tap("cmdMusica");
    tap("cmdMusica");
    player.requests();
    tap("cmdBuzzlyMenu");
    EXPECT_THAT(player.requests(), IsEmpty());
    tap("cmdBuzzlyExit");
    EXPECT_THAT(player.requests(), Contains(Field(&Request::kind, "stopSound")));
}

TEST_F(Flight, ACostumeIsWornOnlyOnceItIsWon) {
    // Going back from the first costume does nothing, so one step forward shows the second, locked
    // until 20 points.
    tap("cmdCostumeIndietro");
    tap("cmdCostumeAvanti");
    EXPECT_TRUE(part("costumi.lucchetto").visible());
    EXPECT_EQ(part("costumi.lucchetto.txtPunti.txt").text(), "20");
    EXPECT_EQ(part("mosca").frame(), 1);

    tap("cmdBuzzlyStart");
    flyTo(player, 20);
    giveUp();
    tap("cmdBuzzlyMenu");
    EXPECT_FALSE(part("costumi.lucchetto").visible());
    EXPECT_EQ(part("mosca").frame(), 2);

    // Six presses run past the end and stay on the last costume, which needs 100 points. The fly
    // keeps wearing the one it has won.
    for (int press = 0; press < 6; ++press) {
        tap("cmdCostumeAvanti");
    }
    EXPECT_EQ(part("costumi.lucchetto.txtPunti.txt").text(), "100");
    EXPECT_EQ(part("mosca").frame(), 2);
}

// The screen is 176 taller than 960. Half of that goes above the picture, which puts the top edge
// at y -88, and half below, which lowers the ground from 930 to 1018.
class TallFlight : public Flight {
protected:
    TallFlight() : Flight({640, 1136}) {}
};

TEST_F(TallFlight, TheStripsAndControlsKeepToTheEdgesAndTheGroundIsLower) {
    tap("cmdBuzzlyStart");
    const std::pair<const char*, double> places[]{{"txtBuzzlyPunt", -88},
                                                  {"sfnSu", -58},
                                                  {"sfnGiu", 778},
                                                  {"cmdMusica", -74},
                                                  {"cmdPause", -74}};
    for (const auto& [name, y] : places) {
        EXPECT_DOUBLE_EQ(part(name).y(), y) << name;
    }
    giveUp();
    EXPECT_THAT(part("mosca").y(), AllOf(Ge(1018), Lt(1050)));
}

} // namespace
} // namespace dudezaru
