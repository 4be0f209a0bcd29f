/*
 * Checks the pet's rules against worked figures: how its needs change by the tick and over an
 * absence, which reminders follow from them, how long phrases take to mouth, and how the clock
 * reads. The need tests start mostly from the shared kWell and compare all six levels at once
 * through levels() and near(), to within 1e-9. Where chance plays a part, a generator with a fixed
 * seed is passed in, so that a run can be repeated.
 */
#include "data/Phrases.h"
#include "pet/needs/Reminders.h"
#include "pet/room/RoomClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dudezaru {
namespace {

constexpr NeedLevels kWell{
    .fame = 70, .felicita = 70, .energia = 60, .salute = 100, .igiene = 60, .bagno = 10};

// Flattens the fields so that one matcher can compare them. A failure then names a position: 0 is
// fame and 5 is bagno.
auto levels(const NeedLevels& n) {
    return std::array{n.fame, n.felicita, n.energia, n.salute, n.igiene, n.bagno};
}

auto near(const NeedLevels& expected) {
    return testing::Pointwise(testing::DoubleNear(1e-9), levels(expected));
}

TEST(NeedRules, ATickDrainsLessInSleepAndMoreHealthWhenOverFedOrDirty) {
    struct Case {
        NeedLevels before;
        bool asleep;
        NeedLevels after;
    };
    // From kWell an awake tick takes 0.008 from fame and 0.002 from salute; sleep cuts the loss of
    // salute to 0.0002 but leaves that of fame and energia as it is. With fame at 100.9, or igiene
    // at 25, salute falls ten times as fast: 50 to 49.98 awake, 50 to 49.998 asleep. Levels at 1
    // drain no further, and bagno at 99 rises no further.
    for (const auto& [before, asleep, after] : std::initializer_list<Case>{
             {kWell, false, {69.992, 69.989, 59.995, 99.998, 59.994, 10.014}},
             {kWell, true, {69.992, 69.9989, 59.995, 99.9998, 59.9994, 10.0028}},
             {{100.9, 1, 1, 50, 60, 99}, false, {100.892, 1, 1, 49.98, 59.994, 99}},
             {{1, 1, 1, 50, 25, 99}, true, {1, 1, 1, 49.998, 24.9994, 99}},
             {{1, 1, 1, 1, 1, 10}, true, {1, 1, 1, 1, 1, 10}},
         }) {
        EXPECT_THAT(levels(afterTick(before, asleep)), near(after));
    }
}

TEST(NeedRules, TimeAwayIsTakenAtOnce) {
    // 600 ticks awake cost fame 600 * 0.008 = 4.8. The 6000 asleep cost the same 4.8, a tenth of
    // the rate, while energia fills up to 100.
    EXPECT_THAT(levels(afterTimeAway(kWell, 600, false)), near({65.2, 63.4, 57, 98.8, 56.4, 18.4}));
    EXPECT_THAT(levels(afterTimeAway(kWell, 6000, true)),
                near({65.2, 63.4, 100, 98.8, 56.4, 26.8}));
    // Fame would come to 1.05 - 0.08 = 0.97, and what ends below 1 becomes 0; felicita ends at
    // 1.39 and stays. Bagno would pass 95 but is held to 90.
    EXPECT_THAT(levels(afterTimeAway({1.05, 1.5, 0, 0, 0, 95}, 10, false)),
                near({0, 1.39, 0, 0, 0, 90}));
    EXPECT_THAT(levels(afterTimeAway(kWell, ticksAway(0, 1e300), false)), near({.bagno = 90}));
}

TEST(NeedRules, AnAbsenceCountsWholeMinutesAndAtLeastOne) {
    // Ten ticks make a minute. 59 seconds still count as one minute, the odd 59.999 seconds after
    // 61 minutes are dropped, and a clock that was set back gives the least absence, not a
    // negative one.
    EXPECT_EQ(ticksAway(0, 59'000), 10);
    EXPECT_EQ(ticksAway(0, 61 * 60'000 + 59'999), 610);
    EXPECT_EQ(ticksAway(1e12, 0), 10);
}

TEST(Reminders, ComeWhenTheDrawnNeedReaches35AndAfterADay) {
    std::map<std::string, std::chrono::seconds> delays;
    Random random(1);
    // A call draws which need to remind of, so many calls are made to meet all five. The map keeps
    // one delay for each title.
    for (int i = 0; i < 50; ++i) {
        for (const Notification& reminder : remindersFor(kNeedsAtBirth, "Ada", random)) {
            delays[reminder.title] = reminder.delay;
        }
    }
    EXPECT_EQ(delays, (decltype(delays){{"Ada, bababu! :(", 5h + 24min + 20s},
                                        {"Ada, sgrutaca! :(", 7h + 25min + 57s},
                                        {"Ada, cala zuzzu! :D", 7h + 7min + 57s},
                                        {"Ada, colo munana! :(", 54h + 43min + 51s},
                                        {"Ada, acapata! :(", 8h + 33min + 32s},
                                        {"Ada... Vumb... :(", 24h}}));
}

TEST(Reminders, TheGravestLowNeedCallsAtOnce) {
    Random random(1);
    NeedLevels needs = kWell;
    // The needs lowered in earlier passes stay at 29, so each pass shows that the new one outranks
    // those before it. The urgent call is the last in the list.
    for (const auto& [need, words] : {std::pair{&NeedLevels::energia, "Hey! Acapataaa!"},
                                      {&NeedLevels::felicita, "Hey! Bababuuuu!"},
                                      {&NeedLevels::fame, "Hey! Sgrutacaaa!"},
                                      {&NeedLevels::salute, "Hey! Tolo Munannaaaa!"}}) {
        needs.*need = 29;
        const auto reminders = remindersFor(needs, "Ada", random);
        ASSERT_EQ(reminders.size(), 3);
        EXPECT_EQ(reminders.back().body, words);
        EXPECT_EQ(reminders.back().delay, 5s);
    }
}

TEST(Phrases, EveryLetterHasALipShapeAndIsShorterOffIos) {
    for (int phrase = 0; phrase <= static_cast<int>(Phrase::Ballo8); ++phrase) {
        const auto variants = variantsOf(static_cast<Phrase>(phrase));
        ASSERT_FALSE(variants.empty());
        for (const PhraseVariant& variant : variants) {
            for (const char letter : variant.letters) {
                EXPECT_GE(lipFrame(letter), 13) << variant.letters;
            }
        }
    }
    // The song number steps along with the eight letter counts, from Ballo1 to Ballo8, so the
    // songs must stay consecutive in Phrase.
    for (int song = static_cast<int>(Phrase::Ballo1);
         const std::size_t letters : {17U, 71U, 9U, 69U, 95U, 49U, 24U, 24U}) {
        EXPECT_EQ(variantsOf(static_cast<Phrase>(song++)).front().letters.size(), letters);
    }
    const PhraseVariant& unwell = variantsOf(Phrase::Colomunanna).front();
    EXPECT_EQ(letterTime(unwell, true), 62ms);
    EXPECT_EQ(letterTime(unwell, false), 55ms);
}

TEST(RoomClock, ShowsTwelveHours) {
    // Midnight reads as 0 and noon as 12; only hours past 12 have 12 taken off.
    EXPECT_EQ(clockText(0, 5), "0:05");
    EXPECT_EQ(clockText(12, 30), "12:30");
    EXPECT_EQ(clockText(13, 5), "1:05");
}

} // namespace
} // namespace dudezaru
