#include "AtHome.h"

namespace dudezaru {
namespace {

using TheRooms = AtHome;

TEST_F(TheRooms, FormARingThatLeavesThePetAsItWas) {
    open();
    const double mouthX = part("bocca").x();
    swipe(Direction::Right);
    EXPECT_EQ(room(), Room::Games);
    EXPECT_EQ(player.clip("Pomberl.corpo").scaleX(), -1);
    swipe(Direction::Left);
    goTo(Room::Kitchen);
    EXPECT_EQ(part("bocca").x(), mouthX - 10);
    EXPECT_TRUE(player.sees("tavolo") && !player.sees("cmdRadio"));

    swipe(Direction::Right);
    EXPECT_EQ(player.clip("Pomberl").position(), Figure::kPlace);
    EXPECT_EQ(player.clip("Pomberl.corpo").scaleX(), 1);
    EXPECT_EQ(part("bocca").x(), mouthX);
    EXPECT_TRUE(player.sees("cmdRadio") && !player.sees("tavolo") && !player.sees("cibo"));
}

TEST_F(TheRooms, IgnoreASwipeThatIsLateOrUprightOrHasNoNamedWakefulPet) {
    open();
    swipe(Direction::Up);
    player.press({400, 400});
    player.wait(200ms);
    player.slide({200, 400}, 3);
    player.release();
    EXPECT_EQ(room(), Room::Living);

    for (const Record& record :
         {Record{{"nome", "undefined"}}, Record{{"nome", "Bibo"}, {"dormendo", true}}}) {
        write(record);
        swipe(Direction::Left);
        EXPECT_EQ(room(), Room::Living);
    }
}

TEST_F(TheRooms, OfferTheNamingEvenWhenTheGreetingWasCutShort) {
    open({{"nome", "undefined"}, {"felicita", 70}});
    player.tap("barra.cmdShop");
    player.wait(700ms);
    player.tap("barra.shop.cmdCity");
    player.wait(300ms);
    player.key(KeyPress::Back);
    ASSERT_FALSE(player.sees("citta") || player.sees("popUpNome"));
    player.until([&] { return player.sees("popUpNome"); }, 7s);
}

TEST_F(TheRooms, DrawAheadWhatTheShelfOfTheNextRoomWillShow) {
    // The first frame of a room draws all that was not drawn ahead, and stalls on it.
    Value stock = Value::List(17, -1);
    stock.element(4) = 2;
    stock.element(7) = 1;
    const std::vector<std::pair<Value, std::string>> cases{{stock, "medicina"},
                                                           {Value::List(17, -1), "nienteMedicina"}};
    for (const auto& [medicines, shown] : cases) {
        open({{"medicinaQt", medicines}});
        std::vector<std::pair<std::string, int>> ahead;
        ScopedConnection seen;
        seen = player.platform().stage.preloadWanted.connect(
            [&](const Clip& clip, int first, int) { ahead.emplace_back(clip.path(), first); });
        swipe(Direction::Left);
        seen.disconnect();
        swipe(Direction::Left);
        ASSERT_EQ(room(), Room::Bathroom);
        ASSERT_TRUE(player.sees(shown));
        EXPECT_THAT(ahead, testing::Contains(std::pair{shown, player.clip(shown).frame()}));
        if (shown == "medicina") {
            EXPECT_EQ(player.clip(shown).frame(), 4);
            EXPECT_THAT(ahead, testing::Contains(testing::Key("interfacciaMedicina")));
        }
    }
}

TEST_F(TheRooms, ShowTheirHintsUntilAllFiveHaveBeenLeft) {
    open();
    EXPECT_FALSE(player.sees("_tutorial"));
    player.tap("barra.cmdShop");
    player.wait(700ms);
    player.tap("barra.shop.cmdTutorial");
    player.wait(600ms);

    for (int step = 0; step < 5; ++step) {
        swipe(Direction::Left);
        EXPECT_TRUE(player.sees("_tutorial")) << step;
    }
    swipe(Direction::Left);
    EXPECT_FALSE(player.sees("_tutorial") || player.game().flags.varTutorial);
}

TEST_F(TheRooms, HaveAMenuThatClosesByButtonSwipeOrBackKey) {
    open();
    for (const auto& close : std::initializer_list<std::function<void()>>{
             [&] { player.tap("barra.cmdShop"); },
             [&] { player.swipe("barra.shop.txtNome", Direction::Up); },
             [&] { player.key(KeyPress::Back); },
         }) {
        player.tap("barra.cmdShop");
        player.wait(750ms);
        EXPECT_EQ(player.clip("barra.shop").y(), 60);
        EXPECT_EQ(text("barra.shop.txtNome"), "BIBO");
        close();
        player.wait(550ms);
        EXPECT_FALSE(player.sees("barra.shop"));
    }
}

TEST_F(TheRooms, HaveATvThatNeedsEnergyAndGoesOffWhenLeft) {
    open();
    swipe(Direction::Right);
    write({{"energia", 19.9}});
    player.tap("accendiTV");
    EXPECT_FALSE(player.sees("schermoTV"));
    EXPECT_EQ(player.clip("nuvoletta.nuvoletta").frame(), 2);

    write({{"energia", 60}});
    player.wait(4s);
    player.tap("accendiTV");
    player.until("schermoTV.cmdGames", 9s);
    player.tap("schermoTV.cmdGames");
    EXPECT_EQ(player.clip("schermoTV").frame(), 314);

    swipe(Direction::Left);
    EXPECT_FALSE(player.sees("schermoTV"));
    EXPECT_EQ(player.clip("schermoTV").frame(), 1);
}

TEST(ThePopups, LeaveWhatThePlayerTapsDragsAndReadsInEachRoomInSight) {
    using Places = std::vector<std::pair<std::string, Rect>>;
    struct Case {
        Room room;
        std::vector<std::string> things;
        /// A panel that opens over the room, what it holds, and the last of those closes it.
        std::function<void(Player&)> open{};
        std::vector<std::string> panel{};
        /// The drops that the cloud banner may cover.
        std::vector<std::string> underBanner{};
    };
    const std::vector<Case> rooms{
        {Room::Living, {"telefono", "cmdRadio", "lampada"}},
        {Room::Kitchen, {"cibo", "interfacciaCibo"}},
        {Room::Bathroom,
         {"sapone", "medicina", "interfacciaMedicina"},
         [](Player& player) {
             player.drag("medicina", {260, 570});
         },
         {"popMedicina.cmdIndietro", "popMedicina.cmdAvanti", "popMedicina.cmdOk"}},
        {Room::Bedroom,
         {"lampada", "Hguardaroba", "_tutorial"},
         [](Player& player) { player.tap("Hguardaroba"); },
         {"guardaroba.armadio", "guardaroba.cmdChiudiGuardaroba"},
         // Its hint card takes in the foot; above it there is no room clear of these as well.
         {"muco.m4", "muco.m5"}},
        {Room::Games, {"accendiTV", "Hplay", "_tutorial"}},
    };
    for (const ScreenSize screen : {ScreenSize{640, 960}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(screen.height);
        Player player({.screen = screen, .login = LoginAnswer::Accept});
        // Once the first check of the cloud has found no pet there.
        player.until("cmdPlay", 10s);
        givePet(player);
        player.sho().set(key::level, 20);
        player.sho().set(key::salute, 29);
        // A colour potion, which opens its own popup.
        Value stock = Value::List(12, -1);
        stock.element(7) = 2;
        player.sho().setValue("medicinaQt", stock);
        openRoom(player);
        const HeldCloudCheck check(player);
        // The drops of a sneeze stay on the glass until they are rubbed away.
        player.until([&] { return player.sees("muco.m5"); }, 30min);
        player.sho().set(key::salute, 100);
        player.tap("barra.cmdShop");
        player.wait(1s);
        player.tap("barra.shop.cmdTutorial");
        player.wait(1s);
        // The market has its own place for them, which the room takes back.
        openCity(player);
        for (const char* button : {"gotoMarket", "scaf01", "cmdBackToCity", "gotoPomberl"}) {
            player.tap(std::string("citta.") + button);
        }
        player.wait(6s);

        for (const auto& [room, things, open, panel, underBanner] : rooms) {
            SCOPED_TRACE(static_cast<int>(room));
            while (currentRoom(player.root()) != room) {
                player.swipe("sfondo", Direction::Left);
                player.wait(600ms);
            }
            Places seen;
            for (const std::string& name : things) {
                ASSERT_TRUE(player.sees(name)) << name;
                // The hints' overlay takes in the whole screen; what shows of it is its card.
                seen.emplace_back(name, name == "_tutorial" ? sight(player, name).area
                                                            : player.clip(name).bounds());
            }
            for (const char* drop : {"muco.m1", "muco.m2", "muco.m3", "muco.m4", "muco.m5"}) {
                ASSERT_TRUE(player.sees(drop)) << drop;
                seen.emplace_back(drop, player.clip(drop).bounds());
            }
            // The cloud banner, up all the while, and the popups, each seen as though the banner
            // were not over it.
            const auto expectClear = [&](const Places& places) {
                const Rect banner = sight(player, "sync").area;
                ASSERT_FALSE(banner.empty()) << "the cloud banner is not up";
                for (const auto& [name, area] : places) {
                    if (std::ranges::find(underBanner, name) == underBanner.end()) {
                        EXPECT_FALSE(banner.overlaps(area)) << "the cloud banner covers " << name;
                    }
                }
                player.clip("sync").hide();
                for (const char* popup : {"animazioneSoldi", "animazioneGemme"}) {
                    const Rect shown = sight(player, popup).area;
                    ASSERT_FALSE(shown.empty()) << popup;
                    for (const auto& [name, area] : places) {
                        EXPECT_FALSE(shown.overlaps(area)) << popup << " covers " << name;
                    }
                    EXPECT_FALSE(banner.overlaps(shown)) << "the cloud banner covers " << popup;
                }
                player.clip("sync").show();
            };

            // A gem that levels the pet up, and so its coins too. They come in under the menu
            // and show in the room once it has gone.
            player.sho().set(key::fattoFollow, false);
            player.sho().set(key::xp, 99.5);
            player.tap("barra.cmdShop");
            player.wait(1s);
            player.tap("barra.shop.cmdGuadagna");
            player.tap("barra.shop.get_.cmdFollow");
            player.tap("popUpLevel.cmdClose");
            player.wait(300ms);
            for (const char* popup : {"animazioneSoldi", "animazioneGemme"}) {
                EXPECT_FALSE(
                    sight(player, popup).area.overlaps(player.clip("barra.shop.get_").bounds()))
                    << popup << " covers the earn panel";
            }
            player.tap("barra.shop.get_.exitGet");
            // Nor the cloud banner, for which the menu has no room, though the check goes on.
            EXPECT_TRUE(sight(player, "sync").area.empty()) << "the cloud banner is over the menu";
            player.tap("barra.cmdShop");
            player.wait(550ms);
            // As they come out, and once they stand still.
            for (int step = 0; step < 4; ++step) {
                expectClear(seen);
                player.wait(250ms);
            }
            if (open) {
                open(player);
                player.wait(1s);
                Places held;
                for (const std::string& name : panel) {
                    held.emplace_back(name, player.clip(name).bounds());
                }
                expectClear(held);
                player.tap(panel.back());
                expectClear(seen);
            }
            // Until they have gone.
            player.wait(6s);
        }

        // Once every room's hint has been seen they are gone, and the menu's Tutorial button
        // brings them back; the bedroom's card takes in the foot, and a tap takes it away. The
        // banner stands above the card while it shows, and where the room has it once it has gone.
        for (const Room room : {Room::Living, Room::Kitchen, Room::Bathroom, Room::Bedroom}) {
            player.swipe("sfondo", Direction::Left);
            player.wait(600ms);
            ASSERT_EQ(currentRoom(player.root()), room);
        }
        ASSERT_FALSE(player.sees("_tutorial"));
        const double roomsPlace = player.clip("sync").y();
        player.tap("barra.cmdShop");
        player.wait(1s);
        player.tap("barra.shop.cmdTutorial");
        player.wait(1s);
        ASSERT_TRUE(player.sees("_tutorial._t4IMG"));
        const Rect card = sight(player, "_tutorial").area;
        EXPECT_FALSE(sight(player, "sync").area.overlaps(card))
            << "the cloud banner covers the card";
        // Entered again, the room has it stand above the card.
        for (const Direction way : {Direction::Left, Direction::Right}) {
            player.swipe("sfondo", way);
            player.wait(600ms);
        }
        ASSERT_TRUE(player.sees("_tutorial._t4IMG"));
        player.tap("_tutorial._t4IMG");
        EXPECT_EQ(player.clip("sync").y(), roomsPlace) << "the cloud banner stays above no card";
        EXPECT_FALSE(sight(player, "sync").area.empty()) << "the cloud banner is not up";
    }
}

TEST(ATallScreen, LiftsTheBarAndCentresThePopups) {
    Player player({.screen = {540, 960}});
    givePet(player);
    openRoom(player);
    EXPECT_NEAR(player.clip("barra").y(), -177.8, 0.1);
    EXPECT_NEAR(player.clip("popUpLevel").y(), -88.9, 0.1);
    EXPECT_NEAR(player.clip("zelfie").y(), -11.9, 0.1);
}

} // namespace
} // namespace dudezaru
