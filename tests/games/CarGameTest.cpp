/*
 * Checks the car race, first the random draw of its traffic and then races played through a
 * Player. The fixture opens the game from the room; its helpers read most of the state from the
 * clips, and the pot from the game's flags. Time moves on through the player's waits, so a test
 * sets up a moment, lets time run and then looks. Several tests break off a race or a crash to see
 * that nothing of it leaks into what follows.
 */
#include "drive/GameMoves.h"
#include "drive/Pilots.h"
#include "games/car/Road.h"
#include "games/car/Spawn.h"
#include "support/Playing.h"

#include <set>

namespace dudezaru {
namespace {

using namespace testing;

TEST(CarSpawn, ATickNeverUsesALaneTwiceAndKeepsToItsOdds) {
    constexpr int kTicks = 20'000;
    Random random(1);
    std::map<std::size_t, double> ticksByCalls;
    std::set<VehicleKind> kinds;
    double calls = 0;
    double launches = 0;
    double flashes = 0;
    for (int tick = 0; tick < kTicks; ++tick) {
        std::set<int> lanes;
        for (const Spawn& call : generaOstacolo(random)) {
            ASSERT_TRUE(lanes.insert(call.lane).second);
            kinds.insert(call.kind);
            ++calls;
            launches += call.launches ? 1 : 0;
            flashes += call.flashes ? 1 : 0;
        }
        ticksByCalls[lanes.size()] += 1.0 / kTicks;
    }
    // ElementsAre fixes the keys as well: a tick makes one, two or three calls, and a tick with
    // none would add a key 0 and fail.
    EXPECT_THAT(ticksByCalls,
                ElementsAre(Pair(1, DoubleNear(0.5, 0.02)), Pair(2, DoubleNear(0.325, 0.02)),
                            Pair(3, DoubleNear(0.175, 0.02))));
    EXPECT_NEAR(launches / calls, 0.7, 0.02);
    // Flashes are measured against launches, not calls: about 0.7 × 0.15 of the calls, or one in
    // ten, flash.
    EXPECT_NEAR(flashes / launches, 0.15, 0.02);
    EXPECT_EQ(kinds.size(), 9U);
}

class Car : public Test {
protected:
    Car() {
        givePet(player);
        openRoom(player);
        openGame(player, Launcher::Page::Car);
    }

    Clip& part(const std::string& path) { return player.clip("cargame." + path); }
    bool racing() { return player.sees("cargame.CAR"); }
    // The explosion rests on frame 1, so being on another frame means that a crash is still
    // playing.
    bool crashing() { return !part("animazioneBoom").shows(1); }
    int pot() { return player.game().flags.soldiVinti; }
    // The number follows a caption of seven characters; stoi throws if there is none.
    int score() { return std::stoi(part("txtCarScore.txtCarScore.txt").text().substr(7)); }
    int spareLives() {
        return (player.sees("cargame.txtCarScore.txtCarScore.vita1") ? 1 : 0) +
               (player.sees("cargame.txtCarScore.txtCarScore.vita2") ? 1 : 0);
    }

    void start() { player.tap("cargame.cmdCarNewGame"); }
    void interrupt() {
        player.background();
        player.foreground();
    }
    /// Puts a vehicle that has not been launched level with the car.
    void block(int lane) { part("ostacolo" + std::to_string(lane) + "6").setY(500); }

    Player player;
};

TEST_F(Car, ARaceFromTheTvEndsInARecordAndAPayout) {
    EXPECT_EQ(part("carRecord.txt").text(), "RECORD 0");
    start();
    dodgeTraffic(player, 20s);
    ASSERT_TRUE(racing());
    const int underWay = score();
    EXPECT_GT(underWay, 20);
    // Nobody steers from here on, so the traffic uses up the lives.
    player.until([&] { return !racing(); }, 60s);

    const int record = player.sho().get(key::carRecord);
    EXPECT_GE(record, underWay);
    EXPECT_EQ(pot(), record / 5);
    EXPECT_EQ(part("carRecord.txt").text(), "RECORD " + std::to_string(record));
    EXPECT_TRUE(player.sees("cargame.isHS"));
    const auto sounds = player.soundsPlayed();
    EXPECT_THAT(sounds, Contains("sCrash").Times(3));
    EXPECT_THAT(sounds, IsSupersetOf({StartsWith("sCarsMusic"), StartsWith("sClacson")}));

    player.tap("cargame.cmdCarExit");
    EXPECT_TRUE(player.sees("Pomberl"));
    // The pot is the score divided by five, rounded down, and the exit adds twice the pot to the
    // 120 coins. A record of 52 would give a pot of 10 and 140 coins.
    EXPECT_EQ(player.sho().get(key::soldi), 120 + 2 * (record / 5));
}

TEST_F(Car, APressMovesOneLaneAndTheVergesHold) {
    // The race opens in lane 2, so the first press left ends in lane 1. The button is still held
    // when the position is read, which shows that holding it moves the car no further.
    start();
    const std::pair<const char*, int> presses[]{{"SX", 1}, {"SX", 0}, {"SX", 0}, {"DX", 1}};
    for (const auto& [button, lane] : presses) {
        player.press(player.reach(std::string("cargame.") + button));
        player.wait(260ms);
        EXPECT_EQ(part("CAR").x(), road::carX(lane));
        player.release();
    }
    for (int press = 0; press < 5; ++press) {
        player.tap("cargame.DX");
        player.wait(50ms);
    }
    player.wait(250ms);
    EXPECT_EQ(part("CAR").x(), 910);
}

TEST_F(Car, ACrashBetweenTwoLanesCostsOneLifeAndEndsInTheTargetLane) {
    start();
    // The car is in lane 2, so a vehicle level with it in lane 1 must not count as a hit.
    block(1);
    player.wait(100ms);
    EXPECT_FALSE(crashing());

    player.tap("cargame.SX");
    player.wait(15ms);
    // After 15 ms the car is still on its way to lane 1, and the lane it is leaving can hit it.
    block(2);
    player.wait(300ms);
    ASSERT_TRUE(crashing());
    EXPECT_GT(part("CAR").x(), road::carX(1));
    player.tap("cargame.SX");

    player.until([&] { return !crashing(); }, 1s);
    EXPECT_EQ(spareLives(), 1);
    EXPECT_EQ(part("CAR").x(), road::carX(1));
    // The vehicle parked in lane 1 has been sent back up, so the car does not crash into it on
    // arrival.
    EXPECT_EQ(part("ostacolo16").y(), -400);
}

TEST_F(Car, ASlowFrameStillSeesAVehiclePassTheCar) {
    start();
    // Launched as the traffic is, it is level with the car for under a tenth of a second, and
    // none of the traffic can reach the car within these two seconds.
    player.game().tweens.fromTo(part("ostacolo26"), {{Prop::Y, 194, 780}, {Prop::Scale, 0.1, 1.2}},
                                {.time = 2100ms, .ease = Ease::StrongIn});
    player.wait(2s);
    EXPECT_EQ(spareLives(), 1);
}

TEST_F(Car, ARaceStartedDuringTheLastCrashOpensAfresh) {
    start();
    // Leaves the opening lane, so that the position checked after the new start proves the car was
    // put back.
    player.tap("cargame.DX");
    player.until([&] { return !racing(); }, 60s);
    ASSERT_TRUE(crashing());
    start();
    EXPECT_FALSE(crashing());
    EXPECT_EQ(spareLives(), 2);
    EXPECT_EQ(part("CAR").x(), 530);
    player.wait(1800ms);
    EXPECT_FALSE(crashing());
    EXPECT_LT(score(), 4);
}

TEST_F(Car, TheBackgroundEndsARaceAndOnlyTheLastRacePays) {
    start();
    dodgeTraffic(player, 10s);
    const int reached = score();
    // Drops what has been recorded so far, leaving just the sounds of the interruption to be
    // checked.
    player.requests();
    interrupt();
    EXPECT_FALSE(racing());
    EXPECT_THAT(player.soundsPlayed(), IsEmpty());
    EXPECT_EQ(pot(), reached / 5);
    ASSERT_GT(pot(), 0);

    // With no race under way, a second interruption neither pays again nor clears the pot.
    interrupt();
    EXPECT_EQ(pot(), reached / 5);

    start();
    interrupt();
    EXPECT_EQ(pot(), 0);
    EXPECT_FALSE(player.sees("cargame.isHS")) << "no new record";

    player.restart();
    EXPECT_EQ(player.sho().get(key::carRecord), reached);
}

TEST_F(Car, TheBackgroundIsSafeAtEveryMomentOfACrash) {
    // Steps through 23 moments, from 0 to 990 ms after the vehicle is put in the car's lane. The
    // three seconds that follow give a leftover step of the crash time to revive the race.
    for (Millis moment = 0ms; moment < 1s; moment += 45ms) {
        start();
        block(2);
        player.wait(moment);
        interrupt();
        player.wait(3s);
        ASSERT_FALSE(racing() || crashing()) << moment.count();
    }
}

TEST_F(Car, WithoutSoundTheRaceIsSilentButStillDazzles) {
    player.sho().set(key::SOUND, false);
    player.requests();
    start();
    bool dazzled = false;
    // Looks at the frames as they pass, since the dazzle may be gone again when the race ends.
    player.watchFrames([&] { dazzled = dazzled || player.sees("cargame.abbagliante"); });
    dodgeTraffic(player, 10s);
    player.until([&] { return !racing(); }, 60s);
    EXPECT_TRUE(dazzled);
    EXPECT_THAT(player.soundsPlayed(), IsEmpty());
}

} // namespace
} // namespace dudezaru
