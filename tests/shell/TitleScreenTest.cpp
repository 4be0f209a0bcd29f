/*
 * Checks the title screen from the moment the clouds part until play has led to the next screen.
 * Each test starts a player with its own facts, screen or login answer, lets time pass and looks
 * at where the clips are and whether they can be tapped. The login decides when play appears, and
 * a restart is used wherever a later start must differ from the first. The last test builds the
 * scene by hand, because it has to exchange the audio before the scene exists.
 */
#include "drive/FirstStart.h"
#include "pet/needs/Birth.h"
#include "shell/MainScene.h"
#include "support/Playing.h"

namespace dudezaru {
namespace {

TEST(TitleScreen, ClearsTheCloudsAndPlacesTheLogoByTheScreensShape) {
    // The 2:3 and 3:4 screens leave the logo at 180, while the narrow 300 by 650 lifts it to
    // -101.6. The landscape comes to rest at 776 on all three.
    for (const auto& [screen, logoY] :
         {std::pair{ScreenSize{640, 960}, 180.0}, {{768, 1024}, 180.0}, {{300, 650}, -101.6}}) {
        Player player({.screen = screen});
        const Rect view = player.game().stage.view();
        // At the start the two clouds together must hide the whole view; 4.1 seconds later neither
        // may touch it.
        EXPECT_TRUE(
            player.clip("nuvolaSX").bounds().united(player.clip("nuvolaDX").bounds()).covers(view));

        player.wait(4100ms);
        EXPECT_NEAR(player.clip("logo").y(), logoY, 0.01);
        EXPECT_EQ(player.clip("paesaggio").y(), 776);
        EXPECT_FALSE(player.clip("nuvolaSX").bounds().overlaps(view));
        EXPECT_FALSE(player.clip("nuvolaDX").bounds().overlaps(view));
    }
}

TEST(TitleScreen, SpeaksTheDevicesLanguage) {
    for (const auto& [code, frame] : {std::pair{"ja", 3}, {"zh-TW", 4}, {"de", 8}, {"ru", 1}}) {
        Player player({.facts = {.language = code}});
        EXPECT_EQ(player.clip("cmdPlay").frame(), frame) << code;
        EXPECT_EQ(player.clip("testoPrimoAvvio").frame(), frame) << code;
        // The Japanese logo belongs to frame 3 alone, so it must be missing in the other three
        // cases.
        EXPECT_EQ(player.sees("logo.logoJA"), frame == 3) << code;
    }
}

TEST(TitleScreen, AFirstStartHoldsPlayBackUntilTheLoginAnswers) {
    Player player;
    EXPECT_TRUE(player.sees("testoPrimoAvvio"));
    EXPECT_FALSE(player.sees("cmdPlay"));

    player.wait(5s);
    EXPECT_FALSE(player.sees("testoPrimoAvvio"));
    EXPECT_TRUE(player.spotOn("cmdPlay"));
    for (const char* clear : {"cmdPlay", "logo"}) {
        // The login popup comes up beside play and the logo and may cover neither.
        EXPECT_FALSE(player.clip("popUpNoFacebook").overlaps(player.clip(clear))) << clear;
    }
}

TEST(TitleScreen, TheLoginLinesAndTheBannerStandApartInEveryLanguage) {
    for (const ScreenSize screen : {ScreenSize{640, 960}, {768, 1024}, {1080, 2340}}) {
        for (const char* code : {"en", "it", "ja", "zh-CN", "es", "fr", "pt", "de"}) {
            // Names the language and the screen height in a failure, since 24 combinations run
            // through the same lines.
            SCOPED_TRACE(std::string(code) + " " + std::to_string(screen.height));
            Player player(
                {.facts = {.language = code}, .screen = screen, .login = LoginAnswer::Accept});
            // A player who met the login once, and declined it at a later start.
            player.until("cmdPlay", 10s);
            givePet(player);
            player.sho().set(key::facebookEnabled, false);
            // Written out before the restart, so that the next start finds a pet and a declined
            // login and offers the connect button.
            player.sho().flush();
            player.restart();
            player.until("popUpNoFacebook.cmdFacebookConn", 10s);
            player.tap("popUpNoFacebook.cmdFacebookConn");
            player.wait(1s);
            // The distances below mean something only once the banner has come to rest, so a wrong
            // place ends the test here.
            ASSERT_EQ(player.clip("sync").y(), 850);

            const Rect status = player.clip("txtFacebook.txt").bounds();
            const Rect name = player.clip("txtFacebookNome.txt").bounds();
            const Rect banner = player.clip("sync").bounds();
            EXPECT_EQ(player.clip("txtFacebook.txt").text(), player.game().texts.sCONNESSO);
            EXPECT_EQ(player.clip("txtFacebookNome.txt").text(), "• Test Player •");
            // An empty rectangle could pass the checks for overlap without proving anything, so
            // all three texts must take up room first.
            EXPECT_FALSE(status.empty() || name.empty() || banner.empty());
            constexpr double kApart = 4;
            EXPECT_FALSE(status.grown(kApart).overlaps(name)) << status.bottom() << " " << name.y;
            EXPECT_FALSE(name.grown(kApart).overlaps(banner)) << name.bottom() << " " << banner.y;
            EXPECT_FALSE(status.grown(kApart).overlaps(banner));
        }
    }
}

TEST(TitleScreen, TheSignInSheetLetsANewcomerSeeTheEntrance) {
    Player player({.login = LoginAnswer::Local});
    // At 3.9 seconds the sheet must not be in reach yet; at 4.9 it must be there, with its top
    // more than 100 units below the logo's y.
    player.wait(3900ms);
    EXPECT_FALSE(player.spotOn("socialSheet.card"));
    player.wait(1s);
    EXPECT_LT(player.clip("logo").y() + 100, player.clip("socialSheet.card").bounds().y);
    player.tap("socialSheet.card.cmdOk");
    EXPECT_TRUE(player.spotOn("cmdPlay")) << "no name is needed";

    player.restart();
    player.wait(500ms);
    // A tap on the shade cuts that wait short: the button can be reached one second after the
    // restart instead of after nearly four.
    player.tap("socialSheet.shade");
    player.wait(500ms);
    EXPECT_TRUE(player.spotOn("socialSheet.card.cmdOk")) << "a tap ends the wait";
}

TEST(TitleScreen, PlayAppliesTheTimeAwayAndZoomsIntoTheRoom) {
    Player player;
    givePet(player);
    player.skip(61min);
    player.restart();
    EXPECT_FALSE(player.sees("testoPrimoAvvio"));
    // Read after the restart and before play, because the 61 minutes away are charged by the tap
    // on play. That tap must take more than 1 off this value.
    const double fed = player.sho().get(key::fame);

    // While the landscape is still waiting to rise.
    player.wait(1s);
    player.tap("cmdPlay");
    EXPECT_LT(player.sho().get(key::fame), fed - 1);
    EXPECT_FALSE(player.sees("cmdPlay"));

    // The zoom lasts about 800 ms: at 795 the start screen still shows, with the landscape more
    // than 6 times its size, and at 805 the room has taken over.
    player.wait(795ms);
    ASSERT_TRUE(player.root().shows(Screen::Start));
    EXPECT_GT(player.clip("paesaggio").scaleX(), 6);
    EXPECT_LT(player.clip("paesaggio").y(), 700);
    player.wait(10ms);
    EXPECT_TRUE(player.root().shows(Screen::Room));
}

TEST(TitleScreen, AnErrorDuringPlayStillLeadsOn) {
    struct FaultyAudio : Audio {
        void start(std::uint64_t, std::string_view name, int) override {
            // Only the sound of the tap itself throws, so the error arises in the middle of
            // handling play. The change of screen must happen all the same.
            if (name == "_tap") {
                throw std::runtime_error("the sound card is on fire");
            }
        }
        void stop(std::uint64_t) override {}
        void stopAll() override {}
        void setVolume(std::uint64_t, double) override {}
    };
    for (const bool hasPet : {false, true}) {
        HeadlessDevice device({});
        const auto platform = device.boot();
        // Exchanged before the scene is built, so that the scene meets the faulty audio from its
        // first sound on.
        platform->audio = std::make_unique<FaultyAudio>();
        const MainScene scene(*platform);
        const GameContext& game = scene.context();
        if (hasPet) {
            nascita(game, true);
        }
        platform->advance(5s);

        // The position is read after the five seconds, when the button has come to its place.
        game.stage.touch.press(game.root["cmdPlay"].position());
        game.stage.touch.release();
        EXPECT_TRUE(game.root.shows(hasPet ? Screen::Room : Screen::NewPet));
    }
}

} // namespace
} // namespace dudezaru
