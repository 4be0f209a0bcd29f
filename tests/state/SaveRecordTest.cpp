/*
 * Checks how the record behaves across starts, how it counts the pet's age, and how the sound
 * switches survive leaving the app. Each test works in a temporary folder. A second SaveRecord
 * opened on the same folder plays the next start, or simply reads what has reached the disk so
 * far. prepareForStart is called after opening, and it is the step that renews the catalogue and
 * sets the switches.
 */
#include "state/SaveRecord.h"
#include "state/SoundChoice.h"

#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <string>

namespace dudezaru {
namespace {

TEST(SaveRecord, AStartRenewsTheCatalogueAndTheSwitchesButKeepsWhatThePlayerHas) {
    const TemporaryFolder folder;
    {
        SaveRecord sho(folder.path());
        sho.prepareForStart();
        EXPECT_FALSE(sho.hasNeeds() || sho.hasPet() || sho.hasName() || sho.has(key::soldi));
        // The first 13 characters cover five elements, so ciboQt[3] is 2 in a new record.
        EXPECT_EQ(sho.value("ciboQt").json().substr(0, 13), "[-1,1,1,2,-1,");
        EXPECT_EQ(sho.value("baffiPosseduti")[1].json(),
                  "[true,false,false,false,false,false,false]");
        EXPECT_EQ(sho.value("MagliePosseduti").list().size(), 301);

        sho.set(key::felicita, 50);
        // Element 5 of medicinaPr belongs to the catalogue and must go back to -2 at the next
        // start. Element 1 of medicinaQt is the player's and must stay 0.
        sho.set(key::medicinaPr, 5, 0);
        sho.set(key::medicinaQt, 1, 0);
        sho.set(key::MUSIC, false);
        sho.set(key::SOUND_Rest, false);
        sho.flush();
    }
    SaveRecord sho(folder.path());
    sho.prepareForStart();
    EXPECT_EQ(sho.get(key::medicinaPr, 5), -2);
    EXPECT_EQ(sho.get(key::medicinaQt, 1), 0);
    // A start takes each switch from its _Rest key. MUSIC was set to false but MUSIC_Rest was left
    // alone, so music comes back on; SOUND_Rest was set to false, so sound goes off.
    EXPECT_TRUE(sho.get(key::MUSIC));
    EXPECT_FALSE(sho.get(key::SOUND));
}

TEST(SaveRecord, TheAgeCountsFromDayOne) {
    constexpr double kHour = 3'600'000;
    constexpr double kNow = 1'772'445'600'000;
    // The age is the whole days passed plus one: 36 hours give 1 + 1, and a birth 25 hours ahead
    // gives -1 + 1. No value, a text, or a number as small as 9 counts as day one; taken as a
    // time, 9 would give over 20,000 days.
    const std::vector<std::pair<Value, int>> cases{
        {kNow - kHour, 1}, {kNow - 36 * kHour, 2}, {kNow + 25 * kHour, 0},
        {{}, 1},           {"undefined", 1},       {9, 1},
    };
    const TemporaryFolder folder;
    SaveRecord sho(folder.path());
    for (const auto& [birth, age] : cases) {
        sho.setValue("timeNascita", birth);
        EXPECT_EQ(sho.eta(kNow), age) << birth.json();
    }
}

TEST(SoundChoice, KeepsTheChoiceMadeInFrontForTheReturnAndTheNextStart) {
    using enum SoundChoice::Switch;
    struct Stay {
        const char* name;
        int leavesBeforeTheTap;
        int leavesAfterTheTap;
    };
    // A second leave before the return, as when the window closes while it is minimised.
    for (const auto& [name, before, after] : {
             Stay{"one leave", 1, 0},
             Stay{"a second leave", 2, 0},
             Stay{"a second leave after a tap in the background", 1, 1},
         }) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        SaveRecord sho(folder.path());
        sho.prepareForStart();
        sho.set(key::felicita, 50);
        SoundChoice sound(sho);
        sound.choose(Music, false);
        // Reads the folder through a second record before the test has flushed anything, so the
        // choice must have been written by choose itself.
        EXPECT_FALSE(SaveRecord(folder.path()).get(key::MUSIC_Rest)) << "saved at the tap";

        const auto leave = [&](int times) {
            for (int time = 0; time < times; ++time) {
                sound.leave();
                sho.flush();
            }
        };
        leave(before);
        EXPECT_FALSE(sound.on(Sound) || sound.on(Music));
        // A tap in the background lasts only until the return, or until the app is left again.
        sound.choose(Music, true);
        EXPECT_TRUE(sound.on(Music));
        leave(after);
        // Only the third case leaves again after the tap, which turns the music off once more. In
        // the other two the tap still holds.
        EXPECT_EQ(sound.on(Music), after == 0);
        EXPECT_FALSE(sound.on(Sound));
        {
            // Killed in the background.
            SaveRecord next(folder.path());
            // The next start must follow the choice made in front, sound on and music off, and not
            // the tap made in the background.
            next.prepareForStart();
            EXPECT_TRUE(next.get(key::SOUND));
            EXPECT_FALSE(next.get(key::MUSIC));
        }
        sound.comeBack();
        EXPECT_TRUE(sound.on(Sound));
        EXPECT_FALSE(sound.on(Music));
    }
}

} // namespace
} // namespace dudezaru
