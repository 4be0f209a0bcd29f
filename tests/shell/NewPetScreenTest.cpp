/*
 * Plays the first start through its three stages, story, mayor and eggs, with taps and waits on a
 * Player, and then reads clips, sounds and the record. The helpers tapPlay, watchStory and
 * hearMayor must run in that order, since each takes the player from the screen where the one
 * before it ended. Tests that need the eggs go through reachEggs, while the others stop halfway to
 * act during the story or the mayor's speech. A tap on an egg or a cradle ends the path: it moves
 * on to the room, with a pet in the record.
 */
#include "drive/FirstStart.h"
#include "shell/Story.h"
#include "support/Playing.h"

#include <set>

namespace dudezaru {
namespace {

using testing::ElementsAre;

void reachEggs(Player& player) {
    tapPlay(player);
    watchStory(player);
    hearMayor(player);
}

TEST(Story, RunsThroughItsCaptionsAndVoicesWhateverTheSwitchesAndTaps) {
    Player player({.facts = {.language = "it"}});
    player.sho().set(key::SOUND, false);
    player.sho().set(key::MUSIC, false);
    tapPlay(player);
    // Called only to take away the sounds heard so far, so that the exact list at the end can
    // begin with sStoria1.
    player.soundsPlayed();
    const auto& captions = player.game().texts.SOTTOTITOLO;
    const Clip& story = player.clip("_storia");

    EXPECT_FALSE(player.sees("sync"));
    EXPECT_FALSE(player.spotOn("CullaF"));
    player.tap("_storia");
    EXPECT_EQ(player.clip("_storia.apertura.sottotitoli.txt").text(), captions[1]);
    player.wait(15s);
    EXPECT_EQ(player.clip("_storia.apertura.sottotitoli.txt").text(), captions[2]);

    player.wait(8s);
    EXPECT_EQ(player.clip("_storia._graf").frame(), 850);

    player.until([&] { return story.shows(Story::State::SadEarth); }, 20s);
    EXPECT_EQ(player.clip("_storia.sottotitoli.txt").text(), captions[3]);
    // This stops just short of the change of caption: 9300 ms after the 134 frames the sad Earth
    // still shows, and 200 ms later captions[4] must be up.
    player.wait(134 * kTimelineFrame + 9300ms);
    EXPECT_TRUE(story.shows(Story::State::SadEarth));
    player.wait(200ms);
    EXPECT_EQ(player.clip("_storia.sottotitoli.txt").text(), captions[4]);
    player.wait(4s);
    EXPECT_TRUE(story.shows(Story::State::Finale));

    watchStory(player);
    EXPECT_FALSE(story.visible());
    EXPECT_TRUE(player.sees("sync"));
    // The list is exact in content and order, though both switches were set to false before play
    // was tapped.
    EXPECT_THAT(player.soundsPlayed(), ElementsAre("sStoria1", "sStoria2", "sVento", "sStoria3",
                                                   "sStoria4", "sSottofondo"));
}

TEST(MayorWelcome, AnImpatientPlayerSkipsNoLineAndSeesNoneTwice) {
    Player player;
    tapPlay(player);
    watchStory(player);

    const Clip& cloud = player.clip("sindacoLevel.nuvola");
    // One entry is there from the start so that lines.back() is valid on the first pass. It also
    // counts as the first element in the comparison with sSINDACO.
    std::vector<std::string> lines{""};
    // The limit ends the loop should the mayor never leave: 200 taps at 200 ms make 40 seconds.
    for (int taps = 0; taps < 200 && player.sees("sindacoLevel"); ++taps) {
        ASSERT_FALSE(player.spotOn("CullaM"));
        const std::string& line = player.clip("sindacoLevel.nuvola.txt.txt").text();
        if (line != lines.back()) {
            EXPECT_FALSE(cloud.playing());
            lines.push_back(line);
        }
        player.tap(Point{320, 800});
        player.wait(200ms);
    }
    EXPECT_THAT(lines, testing::ElementsAreArray(player.game().texts.sSINDACO));
    EXPECT_EQ(cloud.frame(), 496);
    EXPECT_TRUE(player.spotOn("CullaM"));
}

TEST(EggChoice, EachEggAndCradleHatchesItsSex) {
    for (const auto& [path, girl] : {std::pair{"SceltaFemmina", true},
                                     {"CullaF", true},
                                     {"SceltaMaschio", false},
                                     {"CullaM", false}}) {
        // Each path needs a new player, because an egg tapped when there already is a pet leaves
        // that pet as it is.
        Player player;
        reachEggs(player);
        player.tap(path);
        EXPECT_TRUE(player.root().shows(Screen::Room)) << path;
        EXPECT_TRUE(player.sho().hasPet()) << path;
        EXPECT_EQ(player.sho().get(key::isFemmina), girl) << path;
    }
}

TEST(EggChoice, NoneHatchesBeforeItHasFadedIn) {
    for (const char* path : {"SceltaFemmina", "CullaF", "SceltaMaschio", "CullaM"}) {
        Player player;
        tapPlay(player);
        watchStory(player);
        // Tapping on as fast as a child does, until the mayor has gone.
        for (int taps = 0; player.sees("sindacoLevel"); ++taps) {
            // Bounds the loop at 1000 taps of 50 ms, or 50 seconds, and fails the test there
            // instead of hanging.
            ASSERT_LT(taps, 1000);
            player.tap("sindacoLevel");
            player.wait(50ms);
        }
        // The first tap comes in the very step in which the mayor went, before the egg has reached
        // full alpha, and must change neither the screen nor the record.
        player.tap(path);
        EXPECT_TRUE(player.root().shows(Screen::NewPet)) << path;
        EXPECT_FALSE(player.sho().hasPet()) << path;

        player.until([&] { return player.clip(path).alpha() == 1; }, 1s);
        player.tap(path);
        EXPECT_TRUE(player.root().shows(Screen::Room)) << path;
    }
}

TEST(EggChoice, KeepsAPetThatWasRestoredDuringTheStory) {
    Player player;
    tapPlay(player);
    // The pet arrives while the story runs and is no girl. Tapping the girl's egg later must lead
    // to the room without touching its sex or its 999 soldi.
    givePet(player);
    player.sho().set(key::soldi, 999);
    watchStory(player);
    hearMayor(player);

    player.tap("SceltaFemmina");
    EXPECT_TRUE(player.root().shows(Screen::Room));
    EXPECT_FALSE(player.sho().get(key::isFemmina));
    EXPECT_EQ(player.sho().get(key::soldi), 999);
    EXPECT_FALSE(player.game().flags.varTutorial);
}

TEST(EggChoice, EggsKeepWobblingAndTheStoryIsFreedWithThem) {
    Player player;
    reachEggs(player);
    for (const auto& [path, first, last] :
         {std::tuple{"SceltaFemmina.uovo", 37, 75}, {"SceltaMaschio.uovo", 46, 84}}) {
        // Samples 400 steps of 20 ms, 8 seconds in all. The set is sorted, so its two ends are the
        // lowest and the highest frame seen.
        std::set<int> frames;
        for (int step = 0; step < 400; ++step) {
            player.wait(20ms);
            frames.insert(player.clip(path).frame());
        }
        EXPECT_NEAR(*frames.begin(), first, 1);
        EXPECT_EQ(*frames.rbegin(), last);
    }

    // A weak pointer does not keep the drawing alive, so it expires once the last owner lets go.
    const std::weak_ptr art = player.platform().art.symbol("story/harmony.svg");
    player.tap("CullaF");
    player.wait(5s);
    EXPECT_TRUE(art.expired());
}

} // namespace
} // namespace dudezaru
