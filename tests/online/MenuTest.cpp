/*
 * Plays the game through a scripted Player and checks what the shop menu, its earning panel, the
 * level and name popups and the telephone do. A test sets saved values through sho(), opens the
 * room, taps clips by their dotted paths and lets time pass with wait(). It then looks at clip
 * frames, texts, positions, sounds, saved values or logged requests. Reading a log also empties
 * it, so the place of a read decides which taps the next expectation covers. Where a server takes
 * part, it is a real process, and the test looks at what arrived there.
 */
#include "online/OnlineSupport.h"
#include "platform/online/LocalProfiles.h"

namespace dudezaru {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Music is tapped three times here: off, on again with the track heard, and off once more while
// sounds are off too, which must make no sound at all.
TEST(Menu, TheSwitchesSaveAtOnceAndComeBackAsLeft) {
    Player player;
    enterWithPet(player);
    tapInMenu(player, "cmdMusic");
    // The result is dropped on purpose: this empties the log, so the sounds expected below come
    // from the next tap and not from opening the menu.
    player.requests();
    player.tap("barra.shop.cmdMusic");
    EXPECT_THAT(player.soundsPlayed(), IsSupersetOf({"_tap", "sSottofondo"}));
    player.tap("barra.shop.cmdSound");
    player.requests();
    player.tap("barra.shop.cmdMusic");
    EXPECT_THAT(player.soundsPlayed(), ElementsAre());

    player.background();
    player.restart();
    openRoom(player);
    EXPECT_THAT(player.soundsPlayed(), Not(Contains("sSottofondo")));
    // Frame 2 is how a switch looks when it is off, which is why the single tap below must turn
    // SOUND on.
    EXPECT_EQ(player.clip("barra.shop.cmdSound").frame(), 2);
    tapInMenu(player, "cmdSound");
    EXPECT_TRUE(player.sho().get(key::SOUND));
}

// Restarts without background() first, so the switches have to be stored when they are tapped, not
// when the game is left.
TEST(Menu, TheSwitchesOutliveAKill) {
    Player player;
    enterWithPet(player);
    tapInMenu(player, "cmdMusic");
    player.tap("barra.shop.cmdSound");
    player.requests();

    player.restart();
    openRoom(player);
    EXPECT_THAT(player.soundsPlayed(), Not(Contains("sSottofondo")));
    EXPECT_FALSE(player.sho().get(key::MUSIC));
    EXPECT_FALSE(player.sho().get(key::SOUND));
    EXPECT_EQ(player.clip("barra.shop.cmdMusic").frame(), 2);
    EXPECT_EQ(player.clip("barra.shop.cmdSound").frame(), 2);

    // Switched on again, and left for a while before the kill.
    tapInMenu(player, "cmdMusic");
    // The menu is still open from the tap above. Calling tapInMenu again would tap barra.cmdShop a
    // second time and close it.
    player.tap("barra.shop.cmdSound");
    player.background();
    player.foreground();
    player.requests();
    player.restart();
    openRoom(player);
    EXPECT_THAT(player.soundsPlayed(), Contains("sSottofondo"));
    EXPECT_TRUE(player.sho().get(key::SOUND));
}

TEST(Menu, ShowsWhoThePetIsAndLeadsToTheCity) {
    Player player(signedIn());
    player.wait(10ms);
    givePet(player);
    // Both flags are set before the room opens, and together they select frame 4 of the card's
    // clip.
    player.sho().set(key::isFemmina, true);
    player.sho().set(key::isGay, true);
    openRoom(player);
    EXPECT_EQ(player.clip("barra.shop.sesso").frame(), 4);
    EXPECT_EQ(player.clip("barra.shop.txtNomeFB.txt").text(), "Test Player");
    // One read must fetch both topics, as a second would find an emptied log. The size is asserted
    // first because topics[1] would be out of range with fewer.
    const auto topics = asked(player, "push");
    ASSERT_EQ(topics.size(), 2U);
    EXPECT_EQ(topics[1].text("topic"), "PMB1001");

    tapInMenu(player, "cmdCity");
    EXPECT_TRUE(player.sees("citta"));
    EXPECT_EQ(player.clip("barra.shop.cmdCity").frame(), 2);
    // The button shows its pressed frame, 2, right after the tap and must be back on frame 1
    // within 250 ms.
    player.wait(250ms);
    EXPECT_EQ(player.clip("barra.shop.cmdCity").frame(), 1);
}

// The gains are running totals, not amounts per round. The first round gives 3 gems and 64 coins,
// the second adds just 4 coins (68), and the one a day later adds 1 gem and 64 coins (4 and 132).
// Most of the actions are thus spent after one round, and some pay again the next day.
TEST(Earn, EachActionPaysAsOftenAsItMay) {
    Player player(signedIn());
    enterWithPet(player);
    player.sho().set(key::level, 20);
    tapInMenu(player, "cmdGuadagna");
    const auto tapAll = [&] {
        for (const std::string button :
             {"cmdLike", "cmdFollow", "cmdVideo", "cmdPost", "inviteFriends"}) {
            player.tap("barra.shop.get_." + button);
            player.wait(10ms);
        }
        // 3 gems and 120 coins are what the pet starts with, so the pair holds what has been
        // earned since then.
        return std::pair{player.sho().get(key::gemme) - 3, player.sho().get(key::soldi) - 120};
    };
    EXPECT_EQ(tapAll(), std::pair(3, 64));
    EXPECT_EQ(tapAll(), std::pair(3, 68));
    player.wait(6s);
    EXPECT_TRUE(player.sees("barra.shop.get_.noInvite"));

    // The notice about invitations must go by itself once a day has passed. The short wait after
    // the jump gives the open panel time to notice.
    player.skip(24h);
    player.wait(6s);
    EXPECT_FALSE(player.sees("barra.shop.get_.noInvite"));
    EXPECT_EQ(tapAll(), std::pair(4, 132));
}

TEST(Earn, ItsRewardsRunOnUnderTheMenuAndShowWhenItGoes) {
    using Close = std::function<void(Player&)>;
    // Each entry closes the menu in another way. All of them run in turn on the same player, so
    // each has to end in a state the next round can start from.
    const std::vector<std::pair<std::string, Close>> closings{
        {"menu button", [](Player& player) { player.tap("barra.cmdShop"); }},
        {"swipe", [](Player& player) { player.swipe("barra.shop.txtNome", Direction::Up); }},
        {"back key", [](Player& player) { player.key(KeyPress::Back); }},
        {"city", [](Player& player) { player.tap("barra.shop.cmdCity"); }},
        // The photo frame covers the popups too, till it is put away.
        {"photo",
         [](Player& player) {
             player.tap("barra.shop.cmdPhoto");
             player.tap("corniceFoto.cmdAnnulla");
         }},
    };
    const std::vector<std::string> earn{"cmdLike",  "cmdFollow", "inviteFriends",
                                        "cmdVideo", "cmdPost",   "exitGet"};
    const std::vector<std::string> card{
        "cmdCity",  "cmdPhoto", "cmdSelfie", "cmdRate", "cmdGuadagna", "cmdTutorial",
        "cmdHelp",  "cmdSound", "cmdMusic",  "txtNome", "txtNomeFB",   "txtLevel",
        "txtSoldi", "txtGemme", "txtEta",    "barraXP", "barraFiducia"};
    const std::array<const char*, 2> popups{"animazioneSoldi", "animazioneGemme"};

    for (const ScreenSize screen : {ScreenSize{640, 960}, {1080, 2340}}) {
        SCOPED_TRACE(screen.height);
        Player player({.screen = screen});
        enterWithPet(player);
        // The ASSERT inside leaves just this lambda, not the test, so the steps after a failed
        // call still run. The popup's visible area is taken once and compared with the bounds of
        // every listed control, which must itself be in sight for the comparison to mean
        // something.
        const auto expectClearOf = [&](const std::string& panel,
                                       const std::vector<std::string>& controls) {
            for (const char* popup : popups) {
                const Rect shown = sight(player, popup).area;
                for (const std::string& control : controls) {
                    ASSERT_TRUE(player.sees(panel + control)) << control;
                    EXPECT_FALSE(shown.overlaps(player.clip(panel + control).bounds()))
                        << popup << " covers " << control;
                }
            }
        };

        for (const auto& [way, close] : closings) {
            SCOPED_TRACE(way);
            // A gem that levels the pet up, and so its coins too.
            player.sho().set(key::fattoLike, false);
            // Just short of the next level, so that the small gain from one tap is enough. Both
            // values are set again each round, because the previous round used them up.
            player.sho().set(key::xp, 99.5);
            tapInMenu(player, "cmdGuadagna");
            player.tap("barra.shop.get_.cmdLike");
            player.tap("popUpLevel.cmdClose");
            // Empties the sound log, so that the coin sound expected after closing must have been
            // played while the popups were out of the way.
            player.soundsPlayed();
            // Through the entrance, and once they stand still.
            for (int step = 0; step < 4; ++step) {
                expectClearOf("barra.shop.get_.", earn);
                player.wait(100ms);
            }
            player.wait(1s);
            expectClearOf("barra.shop.get_.", earn);
            player.tap("barra.shop.get_.exitGet");
            expectClearOf("barra.shop.", card);

            close(player);
            player.wait(600ms);
            ASSERT_FALSE(player.sees("barra.shop"));
            // They ran on meanwhile, and show what they ran on to.
            EXPECT_THAT(player.soundsPlayed(), Contains("_coin"));
            for (const char* popup : popups) {
                EXPECT_FALSE(sight(player, popup).area.empty()) << popup;
            }
            // The gem comes from the tap itself and the 50 coins from the level it brought, so
            // both popups have an amount of their own to show.
            EXPECT_EQ(player.clip("animazioneGemme.txtSoldi1.txt").text(), "+1");
            EXPECT_EQ(player.clip("animazioneSoldi.txtSoldi1.txt").text(), "+50");

            // Lets both popups run out before the next round. The city way ends outside the room,
            // so the player is brought back first.
            player.wait(6s);
            if (player.sees("citta")) {
                player.tap("citta.gotoPomberl");
            }
            player.wait(1s);
        }
    }
}

// The sign-in sheet is cancelled at the start, so the first share has to ask for a name before
// there is anything to share.
TEST(LevelPopup, OnlyItsOwnCompletedSharePays) {
    Player player({.login = LoginAnswer::Local});
    player.until("socialSheet.card.cmdCancel", 6s);
    player.tap("socialSheet.card.cmdCancel");
    enterWithPet(player);
    player.sho().set(key::xp, 99);
    tapInMenu(player, "cmdGuadagna");
    player.tap("barra.shop.get_.cmdLike");
    const int coins = player.sho().get(key::soldi);
    // Returns the coins gained since the Like was paid, so the results add up over the calls. The
    // popup must survive the first two calls, or its share button could not be tapped again.
    const auto shareThen = [&](const std::string& button, const std::string& typed = {}) {
        player.wait(1s);
        player.tap("popUpLevel.cmdShareLevel");
        player.wait(1s);
        if (!typed.empty()) {
            player.type(typed);
        }
        player.tap("socialSheet.card." + button);
        return player.sho().get(key::soldi) - coins;
    };
    EXPECT_EQ(shareThen("cmdOk", "Ada"), 0) << "the first tap only signs in";
    EXPECT_TRUE(player.sho().get(key::facebookEnabled));
    EXPECT_EQ(shareThen("cmdCancel"), 0);
    // Signing in and cancelling paid nothing, so the full 60 coins belong to this one completed
    // share.
    EXPECT_EQ(shareThen("cmdOk"), 60);
    EXPECT_FALSE(player.sees("popUpLevel"));
}

TEST(NamePopup, TakesASoundNameAndPostsTheBirthPhoto) {
    const RunningServer server;
    Player player(signedIn(server.url));
    player.wait(10ms);
    givePet(player);
    // An empty name is what makes the room open with the naming popup.
    player.sho().setValue("nome", {});
    openRoom(player);
    player.until("popUpNome.cmdSi", 10s);
    EXPECT_NE(player.clip("popUpNome.txtnome.txt").text(), "");

    // The dollar sign is dropped from names, so nothing is left of this one and the popup must
    // stay open.
    player.type("$\n");
    player.tap("popUpNome.cmdSi");
    EXPECT_TRUE(player.sees("popUpNome"));
    // The widest letters there are, more of them than a name may hold.
    const auto widest = [](int count) {
        std::string letters;
        for (int each = 0; each < count; ++each) {
            letters += "Ｗ";
        }
        return letters;
    };
    const auto fitsAcross = [&](const std::string& path) {
        const Rect bounds = player.clip(path).bounds();
        return bounds.x >= 0 && bounds.right() <= 640;
    };
    player.type("é$<b>" + widest(40));
    EXPECT_TRUE(fitsAcross("popUpNome.txtnome.txt"));
    player.tap("popUpNome.cmdSi");
    // The dollar sign goes, the other marks stay, and the rest is cut to length: é, <, b and > are
    // 4 characters, and 20 of the 40 wide letters bring the name to 24. Characters are counted,
    // not bytes, since é and the wide letters take several bytes each.
    EXPECT_EQ(player.sho().get(key::nome), "é<b>" + widest(20));
    EXPECT_EQ(player.clip("barra.shop.txtNome.txt").text(), "É<B>" + widest(20));

    const auto photo = server.folder.path() / "photos" / "dudezaru-1.png";
    // Brackets the moment of the photo: no file 2.9 seconds after the naming, and a file at 3.1
    // seconds.
    player.wait(2900ms);
    EXPECT_FALSE(exists(photo));
    player.wait(200ms);
    EXPECT_TRUE(exists(photo));
    EXPECT_EQ(asked(player, "request").back().text("message"),
              "Pomberl! " + player.sho().get(key::nome) + " is born! #Dudezaru");
    EXPECT_TRUE(player.sees("barra") && player.sees("_tutorial"));
    EXPECT_FALSE(player.sees("corniceFoto"));

    player.tap("barra.cmdShop");
    player.wait(800ms);
    EXPECT_TRUE(fitsAcross("barra.shop.txtNome.txt"));
    player.tap("barra.shop.cmdPhoto");
    EXPECT_TRUE(fitsAcross("corniceFoto.txtNote.txt"));
}

TEST(BirthPhoto, LeavesTheCloudBannerUnderAMenuOpenedBeforeIt) {
    for (const ScreenSize screen : {ScreenSize{640, 960}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(screen.height);
        Player player({.screen = screen, .login = LoginAnswer::Accept});
        player.until("cmdPlay", 10s);
        givePet(player);
        player.sho().setValue("nome", {});
        openRoom(player);
        player.until("popUpNome.cmdSi", 10s);
        // With the real client set aside, the check started by the naming gets no answer for the
        // rest of the round.
        player.type("Bibo");
        // The naming's cloud check stays open, and with it the banner.
        std::unique_ptr<Http> answering =
            std::exchange(player.platform().http, std::make_unique<HeldHttp>());
        player.tap("popUpNome.cmdSi");
        player.wait(600ms);
        player.tap("barra.cmdShop");
        // The photo is taken three seconds after the naming.
        for (Millis since = 600ms; since < 4500ms; since += 100ms) {
            EXPECT_TRUE(sight(player, "sync").area.empty())
                << "the cloud banner is over the menu " << since.count() << " ms after the naming";
            player.wait(100ms);
        }
        EXPECT_TRUE(std::ranges::any_of(asked(player, "request"), [](const Request& request) {
            return request.text("message").starts_with("Pomberl! Bibo is born!");
        })) << "no birth photo";
        player.tap("barra.cmdShop");
        player.wait(600ms);
        EXPECT_FALSE(sight(player, "sync").area.empty()) << "the check goes on unseen";
        // The real client goes back while the player still exists; left in the local variable, it
        // would be destroyed before the player is.
        player.platform().http = std::move(answering);
    }
}

TEST(Telephone, TheFirstFriendPickedGetsTheVisitRequest) {
    const RunningServer server;
    Player player({.login = LoginAnswer::Local, .online = {.server = server.url}});
    player.until("socialSheet.card.cmdOk", 6s);
    player.type("Ada");
    player.tap("socialSheet.card.cmdOk");
    enterWithPet(player);
    // Reads a friend's mailbox straight from the server, after a moment for the game to send. The
    // profile must exist by then, because the lookup is dereferenced unchecked.
    const auto mailbox = [&](const char* name) {
        player.wait(10ms);
        return fetch(server.url, {.path = "/dudezaru/PMB" + profileNamed(name)->id + "/msg.json"})
            .body;
    };
    // The tail of the stored message, from its text to the closing brace; each expectation puts
    // its own sequence number in front. The fields are the sender's id, the pet's name and the
    // sender's name, parted by $.$.
    const std::string text =
        R"("text":"SEILIBERO?$.$)" + profileNamed("ADA")->id + R"($.$BIBO$.$Ada"})";

    player.tap("telefono");
    player.wait(1s);
    player.type("Ben");
    player.tap("socialSheet.card.cmdAdd");
    player.type("Cleo");
    player.tap("socialSheet.card.cmdOk");
    // Two friends were picked, but the first one alone is written to. "null" is the server's
    // answer for a mailbox that holds nothing.
    EXPECT_EQ(mailbox("Ben"), R"({"sequence":0,)" + text);
    EXPECT_EQ(mailbox("Cleo"), "null");

    player.tap("telefono");
    player.wait(1s);
    player.tap("socialSheet.card.friend1");
    player.tap("socialSheet.card.cmdOk");
    // The number goes up with each request sent, not with each mailbox: this is Cleo's first
    // message and yet it carries 1.
    EXPECT_EQ(mailbox("Cleo"), R"({"sequence":1,)" + text);
    EXPECT_EQ(player.sho().get(key::soldi), 120);
}

} // namespace
} // namespace dudezaru
