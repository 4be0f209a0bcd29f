/*
 * Drives the pet's care by gestures in simulated time and reads the outcome from the save record,
 * the clips and the sounds. Feeding and dosing take one path: the stock goes into the record, the
 * app restarts, swipes lead to the item's room and a drag ends at the mouth. The record outlives a
 * restart, so a later `open` or `dose` in a test starts from what the earlier one left, and a
 * looped test has to reset what its last turn changed.
 */
#include "AtHome.h"
#include "pet/needs/NeedRecord.h"

namespace dudezaru {
namespace {

constexpr Point kKitchenMouth{410, 570};
constexpr Point kBathroomMouth{260, 570};

/// A stock table with two units of each of `items`.
Value stockOf(std::initializer_list<int> items) {
    // Slots not named hold -1, and a named one starts at 2, so that a single use is seen to leave
    // 1: `stockOf({3, 12})` has 2 at 3 and at 12.
    Value stock = Value::List(17, -1);
    for (const int item : items) {
        stock.element(item) = 2;
    }
    return stock;
}

class Care : public AtHome {
protected:
    void feed(int food, Record record = {}) {
        record["ciboQt"] = stockOf({food});
        carry("cibo", Room::Kitchen, kKitchenMouth, record);
    }
    void dose(int medicine, Record record = {}) {
        record["medicinaQt"] = stockOf({medicine});
        carry("medicina", Room::Bathroom, kBathroomMouth, record);
    }

private:
    /// Gives the item before the needs tick again, so that `record` is what it acts on.
    void carry(const std::string& item, Room place, Point goal, const Record& record) {
        open(record);
        goTo(place);
        // The first write put the stock in place before the room opened; this one undoes what the
        // swipes, 450 ms each, let the needs drift.
        write(record);
        player.drag(item, goal);
    }
};

TEST_F(Care, EachKindOfFoodHasItsEffect) {
    struct Case {
        int food;
        double satiety;
        NeedLevels after;
        double xp;
    };
    // Food 3 takes fame from 50 to 65, salute from 80 to 89 and igiene from 10 to 8. The two rows
    // of food 15 lie on either side of a satiety of 100: from 99.9 fame ends at 100.9 and felicita
    // gains 8, while from 100 it ends at 200.9 and felicita loses 20.
    for (const auto& [food, satiety, after, xp] : std::initializer_list<Case>{
             {3, 50, {65, 55, 40, 89, 8}, 1.2024},
             {14, 50, {57, 80, 40, 80, 10}, 1.2},
             {15, 99.9, {100.9, 63, 40, 80, 10}, 1.2},
             {15, 100, {200.9, 35, 40, 80, 10}, 1.2},
             {16, 50, {50, 63, 100.9, 80, 10}, 0},
         }) {
        SCOPED_TRACE(food);
        feed(food, {{"fame", satiety},
                    {"felicita", 55},
                    {"energia", 40},
                    {"salute", 80},
                    {"igiene", 10},
                    {"bagno", 0},
                    {"xp", 0}});
        EXPECT_EQ(mouth(), MouthFace::Eating);
        EXPECT_TRUE(heard("sMastica"));
        EXPECT_EQ(text("interfacciaCibo.txtQt"), "1");

        // Reading the levels after a restart makes them prove that the meal's effect was saved.
        player.restart();
        for (const auto& [need, level] : kNeeds) {
            EXPECT_NEAR(sho().get(need), after.*level, 1e-9) << need.name;
        }
        EXPECT_NEAR(sho().get(key::xp), xp, 1e-9);
    }
}

TEST_F(Care, FoodOnTheEdgeOfTheMouthDisappointsAndSlidesBack) {
    open();
    goTo(Room::Kitchen);
    const double before = sho().get(key::felicita);
    // 103 units to the left of `kKitchenMouth`: near enough for the pet to react, too far to be
    // eaten, so one point of happiness goes and the stock stays.
    player.drag("cibo", {307, 570});
    EXPECT_EQ(mouth(), MouthFace::Sad);
    EXPECT_EQ(sho().get(key::felicita), before - 1);
    EXPECT_EQ(sho().get(key::ciboQt, 1), 1);
    player.wait(600ms);
    EXPECT_EQ(player.clip("cibo").position(), (Point{70, 790}));
}

TEST_F(Care, ThePetWithTheFirstIllnessLetsItsFoodFall) {
    feed(3, {{"malato", true}, {"fame", 50}});
    EXPECT_EQ(mouth(), MouthFace::Pain);
    EXPECT_EQ(sho().get(key::fame), 50);
    EXPECT_EQ(sho().get(key::ciboQt, 3), 1);
    EXPECT_EQ(player.clip("schermoCiboCadente").addedCount(), 1);
    player.wait(1100ms);
    EXPECT_EQ(player.clip("schermoCiboCadente").addedCount(), 0);
}

TEST_F(Care, TheSelectorGoesRoundTheStockAndGivesWayToItsSign) {
    open({{"ciboQt", stockOf({3, 12})}});
    goTo(Room::Kitchen);
    const Clip& food = player.clip("cibo");
    EXPECT_EQ(food.frame(), 3);
    player.tap("interfacciaCibo.cmdIndietro");
    EXPECT_EQ(food.frame(), 12);
    player.tap("interfacciaCibo.cmdAvanti");
    EXPECT_EQ(food.frame(), 3);

    // A value that is no table counts as an empty stock; the next tap on the selector swaps the
    // item and the selector itself for the sign.
    write({{"ciboQt", "no table"}});
    player.tap("interfacciaCibo.cmdAvanti");
    EXPECT_TRUE(player.sees("nienteCibo"));
    EXPECT_FALSE(player.sees("cibo") || player.sees("interfacciaCibo"));
}

TEST_F(Care, WhatIsLetGoAfterThePetHasFallenAsleepReturnsToItsPlace) {
    for (const auto& [item, place] :
         {std::pair{"cibo", Room::Kitchen}, {"medicina", Room::Bathroom}}) {
        // The first turn leaves the pet asleep in the record, which would keep the second from
        // swiping to its room.
        open({{"dormendo", false}});
        goTo(place);
        const Point rest = player.clip(item).position();
        player.press(player.reach(item));
        player.move({100, 300});
        rock(8);
        ASSERT_TRUE(sho().get(key::dormendo));
        const double happiness = sho().get(key::felicita);
        player.release();

        // A second drag, begun away from the item, would carry it along if the release had not
        // freed it from the finger.
        player.press({50, 300});
        player.move({60, 400});
        player.release();
        EXPECT_EQ(player.clip(item).position(), rest) << item;
        EXPECT_EQ(sho().get(key::felicita), happiness) << item;
    }
}

TEST_F(Care, SoapCleansWithBubblesThatDoNotPileUp) {
    open({{"igiene", 10}});
    goTo(Room::Bathroom);
    const Clip& foam = player.clip("schermoBolla.schermoBolla");
    player.press(player.reach("sapone"));
    player.slide({400, 620}, 20);
    EXPECT_TRUE(eyesShut());
    for (int rub = 0; rub < 60; ++rub) {
        // Rubs run left and right by turns, 140 units each; `foam` has to shed bubbles as it gains
        // them to stay below 30.
        player.slide({rub % 2 == 0 ? 260.0 : 400.0, 620}, 20);
        ASSERT_LT(foam.addedCount(), 30);
    }
    EXPECT_GT(foam.addedCount(), 0);
    // The long sideways rubs must not have passed for swipes to another room.
    EXPECT_EQ(room(), Room::Bathroom);

    player.release();
    player.wait(1100ms);
    EXPECT_EQ(foam.addedCount(), 0);
    player.restart();
    EXPECT_GT(sho().get(key::igiene), 99);
}

TEST_F(Care, MedicinesHealAtOnceOrOverTwoMinutes) {
    dose(2, {{"salute", 35}});
    EXPECT_EQ(sho().get(key::salute), 95);
    EXPECT_EQ(sho().get(key::medicinaQt, 2), 1);

    // The same 60 points as medicine 2, spread over two minutes: 35 + 30 = 65 after one, then 95.
    // The second wait runs a minute beyond the end to show that the gain stops.
    dose(1, {{"salute", 35}});
    player.wait(1min);
    EXPECT_NEAR(sho().get(key::salute), 65, 0.6);
    player.wait(2min);
    EXPECT_NEAR(sho().get(key::salute), 95, 0.1);
}

TEST_F(Care, EachIllnessYieldsOnlyToItsOwnMedicine) {
    for (const auto& [illness, cure, other] : {std::tuple{"malato", 3, 4}, {"malato2", 4, 3}}) {
        dose(other, {{illness, true}, {"salute", 40}});
        EXPECT_EQ(sho().value(illness), Value(true));
        EXPECT_EQ(sho().get(key::salute), 40);
        EXPECT_FALSE(player.sees("Pomberl.piedi"));

        // No illness is written here: the dose meets the one that the wrong medicine left in the
        // record.
        dose(cure);
        EXPECT_EQ(sho().value(illness), Value(false));
        EXPECT_EQ(sho().get(key::salute), 100);
        EXPECT_TRUE(player.sees("Pomberl.piedi"));
        EXPECT_EQ(part("busto").alpha(), 1);
        EXPECT_EQ(player.clip("Pomberl").get(Prop::Tint), 0);
    }
}

TEST_F(Care, MedicinesChangeTheLooks) {
    dose(5, {{"occhialeIndossato", 4}, {"tintaOcchiale", 2}, {"lentigini", true}});
    EXPECT_FALSE(part("occhioDX").visible() || part("occhiali").visible());

    dose(6);
    EXPECT_TRUE(part("occhioDX").visible() && part("occhiali").visible());
    EXPECT_EQ(part("occhiali").frame(), 4);
    EXPECT_EQ(part("occhiali.occ").get(Prop::Tint), 1);
    EXPECT_TRUE(part("lentigini").visible());

    dose(10);
    EXPECT_FALSE(part("lentigini").visible() || sho().get(key::lentigini));
}

TEST_F(Care, TheToiletQuestionCanBeRefusedOrGranted) {
    open({{"bagno", 99}});
    player.until("nuvoletta.nuvoletta.cmdNo", 5min);
    player.tap("nuvoletta.nuvoletta.cmdNo");
    EXPECT_NEAR(sho().get(key::felicita), 25, 0.5);
    EXPECT_EQ(sho().get(key::fiducia), 40);
    player.wait(1s);

    player.until("nuvoletta.nuvoletta.cmdSi", 5min);
    player.tap("nuvoletta.nuvoletta.cmdSi");
    player.wait(3s);
    // A swipe must not lead out of the toilet; the pet leaves by itself, which the wait further
    // down allows for.
    swipe(Direction::Left);
    EXPECT_EQ(room(), Room::Toilet);
    EXPECT_LT(sho().get(key::bagno), 1);
    EXPECT_TRUE(heard("sFart"));

    player.wait(4200ms);
    EXPECT_EQ(room(), Room::Living);
    EXPECT_FALSE(player.sees("porta"));
}

TEST_F(Care, TheLampBringsSleepAndEnergyAndEndsThem) {
    open();
    player.tap("lampada");
    player.wait(21s);
    EXPECT_TRUE(sho().get(key::dormendo) && eyesShut());
    EXPECT_NEAR(sho().get(key::energia), 63, 0.1);
    EXPECT_TRUE(heard("sRussa"));

    player.tap("lampada");
    player.wait(300ms);
    EXPECT_FALSE(sho().get(key::dormendo));
    // It may just be blinking.
    player.until([&] { return !eyesShut(); }, 100ms);
    player.wait(21s);
    EXPECT_LT(sho().get(key::energia), 63);
}

TEST_F(Care, ThePetShowsItsSleepingFaceTheMomentItFallsAsleep) {
    const std::function<void()> lamp = [this] { player.tap("lampada"); };
    const std::function<void()> rocking = [this] { rock(8); };
    for (const auto& [way, lull] : {std::pair{"lamp", lamp}, {"rocking", rocking}}) {
        SCOPED_TRACE(way);
        open({{"dormendo", false}});
        lull();
        player.until([&] { return sho().get(key::dormendo); }, 1s);
        EXPECT_TRUE(eyesShut() && part("occhioDX.battito").shows(2));
        EXPECT_EQ(mouth(), MouthFace::Surprised);
        player.wait(1s);
        EXPECT_TRUE(eyesShut());
        EXPECT_EQ(mouth(), MouthFace::Surprised);
    }
}

TEST_F(Care, ThePetWithTheSecondIllnessCannotSleep) {
    open({{"malato2", true}});
    player.tap("lampada");
    player.wait(500ms);
    EXPECT_FALSE(sho().get(key::dormendo));
    EXPECT_EQ(mouth(), MouthFace::Pain);
}

TEST_F(Care, EightRocksInARowLullThePetAndAShakeWakesIt) {
    open();
    rock(7);
    player.wait(3s);
    rock(7);
    // The pause of 3 s broke the run, so these 14 rocks count as seven and seven, and only the
    // next one makes eight in a row.
    EXPECT_FALSE(sho().get(key::dormendo));
    rock(1);
    EXPECT_TRUE(sho().get(key::dormendo));
    EXPECT_EQ(room(), Room::Bedroom);
    EXPECT_EQ(sho().get(key::xp), 74);
    EXPECT_EQ(sho().get(key::fiducia), 39);

    player.wait(1s);
    EXPECT_TRUE(eyesShut());
    // The sign matters: -2.5 is larger in size but does not wake the pet, nor does 1.84, while
    // 1.85 is just enough.
    player.accelerate({.y = -2.5});
    player.accelerate({.y = 1.84});
    EXPECT_TRUE(sho().get(key::dormendo));
    player.accelerate({.y = 1.85});
    EXPECT_FALSE(sho().get(key::dormendo));
    EXPECT_EQ(mouth(), MouthFace::Pain);
    player.wait(1s);
    EXPECT_EQ(player.clip("luce").frame(), 1);
    EXPECT_EQ(player.clip("lampada").alpha(), 1);
    EXPECT_EQ(player.clip("sfondo").x(), -100);
}

} // namespace
} // namespace dudezaru
