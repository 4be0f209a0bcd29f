/*
 * Checks the photo frame and the selfie from the menu tap to the shared file. A fake camera with
 * one flat colour stands in where a picture is needed, so a single pixel proves that it reached
 * the screen. The shared picture is judged by its logged height and by its file being there. Other
 * tests look at what must stay out of the picture, such as the thought bubble and the reward
 * popups, and at how these come back afterwards.
 */
#include "online/OnlineSupport.h"

namespace dudezaru {
namespace {

/// The height of the one photo shared since the log was last read, which must exist as a file.
int sharedHeight(Player& player) {
    // Returns 0 unless exactly one share was logged, its file exists and its height is given, so a
    // failure shows up as a wrong height. It also empties the log, which keeps the next photo's
    // count apart.
    const auto shares = asked(player, "share");
    if (shares.size() != 1 || !std::filesystem::exists(shares[0].text("file"))) {
        return 0;
    }
    return shares[0].fields.at("height").valueOr(0);
}

TEST(PhotoFrame, BothFormsAreSharedAndTheRoomComesBack) {
    Player::Options options = signedIn();
    options.screen = {540, 960};
    Player player(options);
    enterWithPet(player);
    tapInMenu(player, "cmdPhoto");
    EXPECT_EQ(player.clip("corniceFoto.txtNote.txt").text(), "Bibo # 2 Mar 2026");
    player.tap("corniceFoto.cmdRoll");
    player.wait(1600ms);
    // The first form gives a picture 690 high, the one chosen with cmdGrande 960, which is the
    // full height of this screen.
    EXPECT_EQ(sharedHeight(player), 690);
    EXPECT_FALSE(player.sees("corniceFoto"));

    tapInMenu(player, "cmdPhoto");
    player.tap("corniceFoto.cmdGrande");
    EXPECT_NEAR(player.clip("corniceFoto.cmdRoll").y(), -457.8, 0.1);
    player.tap("corniceFoto.cmdRoll");
    player.wait(1600ms);
    EXPECT_EQ(sharedHeight(player), 960);

    tapInMenu(player, "cmdPhoto");
    // The previous photo was taken in the large form, yet the frame opens without the large form's
    // logo.
    EXPECT_FALSE(player.sees("corniceFoto.logoBigFoto"));
    player.tap("corniceFoto.cmdPiccolo");
    player.tap("corniceFoto.cmdAnnulla");
    EXPECT_FALSE(player.sees("corniceFoto"));
}

// Delivers one flat colour in whatever size is asked for. A frame exists just between open() and
// close(), so an empty takeFrame() tells a test that the game has let the camera go.
struct BlueCamera final : Camera {
    static constexpr std::uint32_t kBlue = 0xFF40A0E0;

    bool open(Lens /*lens*/, CaptureMode mode) override {
        std::ranges::fill(frame.emplace(mode.width, mode.height).pixels, kBlue);
        return true;
    }
    std::optional<Image> takeFrame() override { return frame; }
    void close() override { frame.reset(); }

    std::optional<Image> frame;
};

TEST(Selfie, TheCameraPictureReachesThePreviewAndIsShared) {
    Player player(signedIn());
    // The camera is replaced before the selfie is opened, so the game gets this one when it asks.
    player.platform().camera = std::make_unique<BlueCamera>();
    enterWithPet(player);
    player.swipe("sfondo", Direction::Left);
    player.wait(1s);
    tapInMenu(player, "cmdSelfie");
    player.wait(1s);
    EXPECT_EQ(player.clip("sfondo").frame(), 1);
    // The pet stands at the lower left while posing and must be elsewhere again once the preview
    // is up.
    EXPECT_EQ(player.clip("Pomberl").position(), (Point{25, 692}));

    player.tap("barraZelfie.cmdScatta");
    player.wait(1200ms);
    EXPECT_FALSE(player.platform().camera->takeFrame()) << "released";
    EXPECT_EQ(player.clip("Pomberl").position(), (Point{242, 560}));
    // A point of the preview that the pet does not cover, so the camera's colour has to show there
    // unchanged.
    EXPECT_EQ(player.screenshot().at(400, 250), BlueCamera::kBlue);

    player.tap("fotoScattata.cmdOk");
    EXPECT_EQ(sharedHeight(player), 960);
    EXPECT_TRUE(player.sees("barra"));
    EXPECT_FALSE(player.sees("fotoScattata"));
}

TEST(Selfie, LeavesTheThoughtBubbleOutOfThePicture) {
    Player player(signedIn());
    player.platform().camera = std::make_unique<BlueCamera>();
    player.wait(10ms);
    givePet(player);
    player.sho().set(key::fame, 0);
    openRoom(player);
    // Just opened, on hunger.
    player.until(
        [&] {
            // The clip may not exist yet, hence the null test before its frame is read. Waiting
            // for an early frame of the bubble leaves it enough time to outlast the shot.
            const Clip* message = player.root().find("nuvoletta.nuvoletta");
            return message != nullptr && message->frame() == 1 &&
                   player.clip("nuvoletta").frame() < 20;
        },
        2min);

    tapInMenu(player, "cmdSelfie");
    player.wait(1s);
    EXPECT_FALSE(player.sees("nuvoletta"));
    player.tap("barraZelfie.cmdScatta");
    player.wait(700ms);
    EXPECT_TRUE(player.sees("fotoScattata"));
    // The bubble was hidden for the picture, not ended, so it is back by the time the preview
    // shows.
    EXPECT_TRUE(player.sees("nuvoletta"));
}

TEST(Selfie, ItsPreviewTakesATapAtOnce) {
    Player player(signedIn());
    player.platform().camera = std::make_unique<BlueCamera>();
    enterWithPet(player);
    tapInMenu(player, "cmdSelfie");
    player.wait(1s);
    player.tap("barraZelfie.cmdScatta");
    // Stops as soon as the preview appears, while the white flash is still in sight. A fixed wait
    // could miss that moment.
    player.until([&] { return player.sees("fotoScattata"); }, 1s);
    EXPECT_TRUE(player.sees("luceBianca"));
    player.tap("fotoScattata.cmdOk");
    EXPECT_EQ(sharedHeight(player), 960);
}

TEST(PhotoFrameAndSelfie, CoverTheRewardPopupsTillTheyCloseAndKeepThemOutOfThePicture) {
    using Step = std::function<void(Player&)>;
    // One way into a covering screen: the menu button that opens it, the clip that proves it is
    // up, what happens while it is up, and how it is left.
    struct Opening {
        std::string name;
        std::string button;
        std::string shows;
        Step take;
        Step close;
    };
    const std::vector<Opening> openings{
        {"photo frame", "cmdPhoto", "corniceFoto",
         [](Player& player) {
             player.tap("corniceFoto.cmdRoll");
             // Shorter than the 1600 ms after which the frame is gone by itself, so it is still
             // there for the cancel tap in the next step.
             player.wait(1400ms);
         },
         [](Player& player) { player.tap("corniceFoto.cmdAnnulla"); }},
        {"selfie", "cmdSelfie", "barraZelfie",
         [](Player& player) {
             player.tap("barraZelfie.cmdScatta");
             player.wait(1200ms);
             ASSERT_TRUE(player.sees("fotoScattata"));
         },
         [](Player& player) { player.tap("fotoScattata.cmdScarta"); }},
        {"selfie without a shot", "cmdSelfie", "barraZelfie",
         [](Player& player) { player.wait(1200ms); },
         [](Player& player) {
             player.tap("barraZelfie.cmdCloseZelfie");
             // Past the flash of the way back.
             player.wait(450ms);
         }},
    };
    const std::array<const char*, 2> popups{"animazioneSoldi", "animazioneGemme"};
    const auto expectHidden = [&](Player& player) {
        for (const char* popup : popups) {
            EXPECT_TRUE(sight(player, popup).area.empty()) << popup;
        }
    };

    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        Player player(signedIn());
        player.platform().camera = std::make_unique<BlueCamera>();
        enterWithPet(player);
        // A gem that levels the pet up, and so its coins too.
        player.sho().set(key::fattoLike, false);
        player.sho().set(key::xp, 99.5);
        tapInMenu(player, "cmdGuadagna");
        player.tap("barra.shop.get_.cmdLike");
        player.tap("popUpLevel.cmdClose");
        player.tap("barra.shop.get_.exitGet");
        // Empties the log, so the coin sound expected at the end must come from popups that ran on
        // under cover.
        player.soundsPlayed();
        player.tap("barra.shop." + opening.button);
        ASSERT_TRUE(player.sees(opening.shows));
        // Not for one frame, from the shot to its preview either.
        std::ptrdiff_t shown = 0;
        // Runs on each frame, and so also sees a popup that flashes up between two of the checks
        // below. It counts rather than expects, which gives one message in place of one for every
        // frame.
        player.watchFrames([&] {
            shown += std::ranges::count_if(popups,
                                           [&](const char* popup) { return player.sees(popup); });
        });
        for (int step = 0; step < 4; ++step) {
            expectHidden(player);
            player.wait(100ms);
        }
        opening.take(player);
        // The watch has to end before the screen is closed, because the popups are meant to appear
        // then and would be counted. It also refers to a local counter that does not outlive this
        // round.
        player.watchFrames({});
        EXPECT_EQ(shown, 0) << "frames with a popup in sight";
        expectHidden(player);
        // Once it has gone, the popups show what they ran on to meanwhile.
        opening.close(player);
        EXPECT_THAT(player.soundsPlayed(), testing::Contains("_coin"));
        for (const char* popup : popups) {
            EXPECT_FALSE(sight(player, popup).area.empty()) << popup;
        }
        EXPECT_EQ(player.clip("animazioneGemme.txtSoldi1.txt").text(), "+1");
        // The same amounts as with nothing in the way: 1 gem for the tap and 50 coins for the
        // level.
        EXPECT_EQ(player.clip("animazioneSoldi.txtSoldi1.txt").text(), "+50");
    }
}

TEST(Selfie, DoesNotOpenWithoutACamera) {
    Player player({.online = {.camera = "nosuchsource"}});
    enterWithPet(player);
    tapInMenu(player, "cmdSelfie");
    EXPECT_FALSE(player.sees("barraZelfie"));
    // The tap must leave the player in the menu, with no half-opened selfie screen.
    EXPECT_TRUE(player.sees("barra.shop"));
}

} // namespace
} // namespace dudezaru
