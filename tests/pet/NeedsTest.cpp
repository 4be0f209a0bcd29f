#include "AtHome.h"
#include "pet/needs/Birth.h"
#include "pet/needs/Wallet.h"

#include <climits>

namespace dudezaru {
namespace {

using TheNeeds = AtHome;

TEST_F(TheNeeds, ShowOnTheBarAndOnThePet) {
    open({{"fame", 110.5}, {"igiene", 15.006}, {"salute", 25.52}, {"energia", 6.005}});
    EXPECT_EQ(text("barra.txtFame"), "110%");
    EXPECT_EQ(player.clip("barra.txtSalute.barra_").frame(), 26);
    EXPECT_TRUE(part("bocca.guance").visible());
    EXPECT_NEAR(part("busto.sporco").alpha(), 0.5, 1e-6);
    EXPECT_NEAR(part("busto.febbre").alpha(), 0.49, 1e-6);
    EXPECT_NEAR(part("occhiaie").alpha(), 0.8, 1e-6);
    EXPECT_TRUE(part("occhioDX.palpebra").shows(Lid::Tired));

    player.until([&] { return heard("sSbadiglio"); }, 10min);
}

TEST_F(TheNeeds, OfANeglectedPetBringComplaintsTearsAndOneIllness) {
    open({{"fame", 0}, {"salute", 5}});
    player.until([&] { return heard("sSgrutaca"); }, 5min);
    EXPECT_LT(sho().get(key::fiducia), 35);
    player.until([&] { return part("lacrimaSX").visible(); }, 20s);

    player.until([&] { return !player.sees("Pomberl.piedi"); }, 60min);
    player.wait(20min);
    EXPECT_NE(sho().get(key::malato), sho().get(key::malato2));
}

TEST_F(TheNeeds, OfAThrivingPetBringLove) {
    open();
    player.wait(1s);
    write({{"fame", 90}, {"felicita", 90}});
    player.until([&] { return sho().get(key::fiducia) == 37; }, 10min);
    EXPECT_TRUE(player.sees("cuore3"));
    player.wait(2900ms);
    EXPECT_FALSE(player.sees("cuore3"));
}

TEST_F(TheNeeds, RunOnInTheBackgroundWhichMutesAndReminds) {
    open({{"energia", 29}, {"_MUSIC", false}});
    const double satiety = sho().get(key::fame);
    const auto count = [&](const std::string& kind) {
        return std::ranges::count(player.requests(), kind, &Request::kind);
    };
    player.background();
    EXPECT_FALSE(sho().get(key::SOUND));
    EXPECT_EQ(count("notification"), 3);

    player.wait(60min);
    player.foreground();
    EXPECT_EQ(count("cancelNotifications"), 1);
    EXPECT_TRUE(sho().get(key::SOUND));
    EXPECT_FALSE(sho().get(key::MUSIC));
    EXPECT_NEAR(sho().get(key::fame), satiety - 4.8, 1e-6);
    player.wait(20ms);
    EXPECT_EQ(text("barra.txtFame"), "65%");

    write({{"dormendo", true}});
    player.background();
    EXPECT_EQ(count("notification"), 0);
}

TEST_F(TheNeeds, OfNewbornsAreAlikeButTheirLooksAreNot) {
    std::set<std::pair<int, int>> looks;
    for (int birth = 0; birth < 200; ++birth) {
        const bool girl = birth % 2 == 0;
        nascita(player.game(), girl);
        const int colour = sho().get(key::pmbColore);
        EXPECT_TRUE(girl ? colour >= 21 && colour <= 64 : colour >= 1 && colour <= 25) << colour;
        EXPECT_FALSE(sho().get(key::pmbMacchiaOcchioSX) && sho().get(key::pmbMacchiaOcchioDX));
        looks.emplace(colour, sho().get(key::pmbForma));
    }
    EXPECT_GT(looks.size(), 150);

    open();
    EXPECT_EQ(text("barra.txtFelicita"), "70%");
    EXPECT_EQ(text("barra.shop.txtSoldi"), "120");
    EXPECT_EQ(text("barra.shop.txtEta"), "1");
}

/// A wallet of the test's own on the room's clips, to be paid any amount.
class TheWallet : public AtHome {
protected:
    TheWallet() {
        open();
        cloudCheck.connect([this] { ++cloudChecks; });
        progress.emplace(player.game(), cloudCheck);
        wallet.emplace(player.game(), *progress, cloudCheck);
    }

    std::string shown() {
        player.wait(1s);
        return text("animazioneSoldi.txtSoldi1");
    }

    Signal<> cloudCheck;
    int cloudChecks = 0;
    std::optional<Progress> progress;
    std::optional<Wallet> wallet;
};

TEST_F(TheWallet, DoublesCoinsAndSumsThemUpUntilItsPopupHasGone) {
    wallet->aggiungiSoldi(10);
    EXPECT_EQ(shown(), "+20");
    wallet->sottraiSoldi(40);
    EXPECT_EQ(shown(), "-60");
    EXPECT_EQ(text("citta.barraCitta.txtSoldi"), "100");
    EXPECT_EQ(cloudChecks, 1);

    player.wait(5s);
    wallet->aggiungiSoldi(1);
    EXPECT_EQ(shown(), "+2");
    EXPECT_EQ(player.clip("animazioneSoldi.moneta").alpha(), 1);

    wallet->aggiungiGemme(1);
    EXPECT_EQ(text("barra.shop.txtGemme"), "4");
}

TEST_F(TheWallet, IsPaidOnceForAGainOfLevels) {
    write({{"level", 3}, {"xp", 90}});
    progress->aggiungiXp(41);
    EXPECT_EQ(text("popUpLevel.txtLevel"), "5");
    EXPECT_TRUE(player.sees("popUpLevel"));
    EXPECT_NEAR(sho().get(key::xp), 95 + 0.3 * 4, 1e-9);
    EXPECT_EQ(sho().get(key::soldi), 170);
    EXPECT_EQ(cloudChecks, 2);
}

TEST_F(TheWallet, CannotOverflow) {
    write({{"level", INT_MAX}, {"xp", 1e300}, {"gemme", INT_MIN}});
    wallet->aggiungiSoldi(INT_MAX);
    wallet->sottraiGemme(INT_MAX);
    EXPECT_EQ(shown(), "+2147483647");
    EXPECT_EQ(sho().get(key::soldi), INT_MAX);
    EXPECT_EQ(sho().get(key::gemme), INT_MIN);
    EXPECT_EQ(sho().get(key::level), INT_MAX);
}

} // namespace
} // namespace dudezaru
