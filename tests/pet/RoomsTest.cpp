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
