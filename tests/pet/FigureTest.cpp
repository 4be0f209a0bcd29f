/*
 * Checks how the pet looks, moves and answers touch, mostly by setting the record, letting
 * simulated time pass and reading frames, turns and sounds. Several of its acts come by chance, so
 * tests wait for a clip or sound under a time limit, or try again a bounded number of times.
 * Asking for the sounds played also uses them up, so what a check hears is what has sounded since
 * the last one.
 */
#include "AtHome.h"

namespace dudezaru {
namespace {

using TheFigure = AtHome;

// 99 for `pmbForma` ends at frame 16 and -7 for `CappelloIndossato` at frame 1, the nearest that
// those clips can show. A pet with `isCiclope` keeps only `occhioSX` in sight, and wears
// `monoocchiali` in place of `occhiali`.
TEST_F(TheFigure, WearsItsSavedLooksAndTheNearestFrameForWhatIsOutOfRange) {
    open({{"pmbColore", 30},
          {"pmbForma", 99},
          {"pmbColorePupilla", 4},
          {"isFemmina", true},
          {"isCiclope", true},
          {"monoocchialeIndossato", 3},
          {"MaglieIndossato", 5},
          {"CappelloIndossato", -7}});

    EXPECT_EQ(part("busto.FormaColore.Colore").frame(), 30);
    EXPECT_EQ(part("FormaCarezze").frame(), 16);
    EXPECT_EQ(part("occhioSX").x(), 148);
    EXPECT_FALSE(part("occhioDX").visible());
    EXPECT_TRUE(part("monoocchiali").visible() && !part("occhiali").visible());
    EXPECT_EQ(part("monoocchiali").frame(), 3);
    EXPECT_EQ(part("braccioDX.braccio.Maglie").frame(), 5);
    EXPECT_EQ(part("Contorno.Cappello").frame(), 1);

    // An eye that opens again is made afresh.
    player.tap(kBelly);
    player.wait(200ms);
    player.until([&] { return eyes() == EyeFace::Open; }, 2s);
    EXPECT_EQ(part("occhioSX.pupilla").frame(), 4);
    EXPECT_TRUE(part("occhioSX.cigliaCiclo").visible());
}

TEST_F(TheFigure, ShowsItsMood) {
    // The rows sit on the edges: felicita 50 and fame 35 still give a content mouth, felicita 49
    // makes it neutral, and fame 34 makes it sad though the other two are at 90.
    for (const auto& [record, face] : std::initializer_list<std::pair<Record, MouthFace>>{
             {{{"felicita", 50}, {"salute", 50}, {"fame", 35}}, MouthFace::Content},
             {{{"felicita", 49}, {"salute", 90}, {"fame", 90}}, MouthFace::Neutral},
             {{{"felicita", 90}, {"salute", 35}, {"fame", 90}}, MouthFace::Neutral},
             {{{"felicita", 90}, {"salute", 90}, {"fame", 34}}, MouthFace::Sad},
         }) {
        open(record);
        EXPECT_EQ(mouth(), face);
        EXPECT_EQ(part("occhioDX.sopracciglio").frame() > 1, face == MouthFace::Sad);
    }
}

TEST_F(TheFigure, FollowsTheFingerWithLevelLids) {
    open();
    const Point leftEye = part("occhioSX").toStage({});
    player.press({20, 300});
    player.move({leftEye.x, 200});
    player.wait(400ms);

    // The finger is straight above the eye, and with y growing downwards that is -90 degrees. The
    // lid lies inside the eye, so it has to turn by +90 to stay level.
    EXPECT_NEAR(part("occhioSX").rotation(), -90, 1e-6);
    EXPECT_NEAR(part("occhioSX.palpebra").rotation(), 90, 1e-6);
    EXPECT_EQ(part("occhioSX.pupilla").x(), 12);

    player.release();
    player.wait(400ms);
    EXPECT_EQ(part("occhioSX.pupilla").x(), 0);
    EXPECT_EQ(part("braccioSX").rotation(), 0);
}

TEST_F(TheFigure, KeepsItsArmsOnTheFingerAndOnItsShouldersWhileItBreathes) {
    open();
    // Measured against the mouth, since both move with the breath and only a drift between them
    // should show.
    const auto shoulder = [&] { return part("braccioSX").y() - part("bocca").y(); };
    const double atRest = shoulder();
    player.press(kBelly);
    for (int move = 0; move < 50; ++move) {
        player.move(kBelly + Point{move % 2 * 40.0, 0});
        player.wait(100ms);
    }
    player.release();
    EXPECT_NEAR(shoulder(), atRest, 1e-6);

    // The second breath runs from 8.4 to 10.4 s. Not every press makes the pet reach out.
    player.wait(3s);
    // Opening took 0.5 s, the moves 5 s and the wait 3 s, which makes 8.5 s; eight tries of 150 ms
    // end by 9.7 s, still within that breath.
    for (int tries = 0; tries < 8 && part("braccioSX").rotation() < 120; ++tries) {
        player.release();
        player.press({20, 300});
        player.wait(150ms);
    }
    player.move({620, 300});
    EXPECT_LT(part("braccioSX").rotation(), -90);
}

TEST_F(TheFigure, LaughsWhenStrokedAndWincesWhenPunched) {
    open();
    const double before = sho().get(key::felicita);
    player.press(kBelly);
    player.slide(kBelly + Point{60, 0}, 20);
    player.release();
    EXPECT_NEAR(sho().get(key::felicita), before + 2, 1e-6);
    EXPECT_EQ(eyes(), EyeFace::Happy);
    EXPECT_EQ(mouth(), MouthFace::Laugh);
    EXPECT_TRUE(heard("sRisata"));

    player.wait(950ms);
    EXPECT_EQ(eyes(), EyeFace::Open);
    EXPECT_EQ(mouth(), MouthFace::Content);

    player.tap(kBelly);
    player.wait(110ms);
    // The stroke gave 2 and the punch takes 10: before + 2 - 10.
    EXPECT_NEAR(sho().get(key::felicita), before - 8, 1e-6);
    EXPECT_EQ(eyes(), EyeFace::Pain);
    EXPECT_GT(mouth(), MouthFace::Sneeze);
    EXPECT_TRUE(heard("sPugno"));

    player.wait(1500ms);
    EXPECT_EQ(eyes(), EyeFace::Open);
    EXPECT_EQ(mouth(), MouthFace::Neutral);
}

TEST_F(TheFigure, MouthsEachLetterInTimeAndThenShowsItsMood) {
    open();
    player.tap(kBelly);
    player.wait(100ms);
    const auto sounds = player.soundsPlayed();
    const auto cry = std::ranges::find_if(
        sounds, [](const std::string& sound) { return sound.starts_with("sPugno"); });
    ASSERT_NE(cry, sounds.end());
    // Sounds are numbered from 1 and the variants from 0, so the number after the six letters of
    // `sPugno` is lowered by one: `sPugno3` is the variant at index 2.
    const PhraseVariant& said = variantsOf(Phrase::Pugno)[std::stoul(cry->substr(6)) - 1];

    // Each letter holds until its time is up, and the last gives way to the mood at once.
    const Millis step = letterTime(said, false);
    // Puts each check 1 ms before a letter's time is up, the n-th at n * step - 1 ms, so that the
    // 2 ms after the loop land 1 ms past the end of the last.
    player.wait(step - 1ms);
    for (std::size_t letter = 0; letter < said.letters.size(); ++letter) {
        if (letter > 0) {
            player.wait(step);
        }
        EXPECT_EQ(part("bocca").frame(), lipFrame(said.letters[letter])) << said.letters;
    }
    player.wait(2ms);
    EXPECT_EQ(mouth(), MouthFace::Neutral);
}

TEST_F(TheFigure, KeepsItsLipsStillWithTheSoundOff) {
    open({{"_SOUND", false}});
    player.tap(kBelly);
    player.wait(110ms);
    EXPECT_LT(mouth(), MouthFace::Sneeze);
    EXPECT_THAT(player.soundsPlayed(), testing::IsEmpty());
}

TEST_F(TheFigure, DancesEveryDanceToTheRadioButOnlyWhenContent) {
    open({{"felicita", 40}});
    player.tap("cmdRadio");
    EXPECT_FALSE(heard("sBallo"));

    std::set<std::string> songs;
    for (int tries = 0; tries < 60 && songs.size() < 8; ++tries) {
        open({{"felicita", 55}});
        player.tap("cmdRadio");
        for (const std::string& sound : player.soundsPlayed()) {
            // `insert` reports true only for a song not met before, so each dance is checked once,
            // however often chance repeats it.
            if (sound.starts_with("sBallo") && songs.insert(sound).second) {
                player.wait(500ms);
                EXPECT_GT(mouth(), MouthFace::Sneeze) << sound;
                player.wait(1450ms);
                const Clip& corpo = player.clip("Pomberl.corpo");
                EXPECT_TRUE(corpo.rotation() != 0 || corpo.y() != Figure::kRestHeight) << sound;
                player.tap("cmdRadio");
                EXPECT_FALSE(heard("sBallo")) << sound;
            }
        }
    }
    EXPECT_EQ(songs.size(), 8);
}

TEST_F(TheFigure, PlaysAllItsActsWhenLeftAloneAndStaysInOnePiece) {
    open({{"felicita", 59.9}});
    const double mouthY = part("bocca").y();
    std::set<std::string> stems;
    for (int second = 0; second < 1200; ++second) {
        player.wait(1s);
        for (const std::string& sound : player.soundsPlayed()) {
            // Cuts the variant's number off, so `sBallo3` becomes `sBallo`; a name without such a
            // digit is kept whole, as `npos` runs to its end.
            stems.insert(sound.substr(0, sound.find_first_of("12345678")));
        }
        ASSERT_NEAR(player.clip("Pomberl.corpo").y(), Figure::kRestHeight, 30.1);
        ASSERT_NEAR(part("bocca").y(), mouthY - 3, 3.01);
    }
    EXPECT_THAT(stems, testing::IsSupersetOf({"sBlink", "sCrac", "sRisata", "sBacio", "sLinguaccia",
                                              "sBallo", "sGne", "sBu"}));
}

TEST_F(TheFigure, SneezesDropsThatRubAway) {
    open({{"salute", 29}});
    player.until([&] { return player.sees("muco.m1"); }, 30min);
    EXPECT_TRUE(heard("sStarnutoDopo"));
    player.wait(500ms);

    const Point spot = player.clip("muco.m1").bounds().centre();
    player.press(spot);
    for (int moves = 1; moves <= 99; ++moves) {
        ASSERT_TRUE(player.sees("muco.m1")) << moves;
        // The sideways unit makes each move end somewhere new; the drop must last through 98 of
        // them and go with the 99th.
        player.move(spot + Point{moves % 2 * 1.0, 4});
    }
    EXPECT_FALSE(player.sees("muco.m1"));
    EXPECT_TRUE(player.sees("muco.m2"));
}

TEST_F(TheFigure, DoesNotFloatAwayOnSneezesInItsSleep) {
    open({{"salute", 29}, {"dormendo", true}});
    player.until([&] { return heard("sStarnutoPrima"); }, 30min);
    player.wait(2s);
    EXPECT_EQ(player.clip("Pomberl.corpo").y(), Figure::kRestHeight);
}

TEST_F(TheFigure, GreetsAgainstTheGlassUntilItIsStroked) {
    open({{"felicita", 70}});
    const Clip& pet = player.clip("Pomberl");
    // Waits for the exact end of the approach, so that the scale read below is the final one.
    player.until([&] { return pet.y() == 720; }, 5s);
    EXPECT_TRUE(heard("sMama"));
    EXPECT_EQ(pet.scaleX(), 1.3);

    player.press({320, 850});
    player.slide({360, 850}, 5);
    player.release();
    player.wait(3500ms);
    EXPECT_EQ(pet.position(), Figure::kPlace);
    EXPECT_EQ(pet.scaleX(), 1);
}

} // namespace
} // namespace dudezaru
