/*
 * Tests what the needs do over time to the screen, the pet and the reminders, and then how coins,
 * gems and levels are paid and shown. The tests of the needs watch the running app, while those of
 * the wallet build a `Progress` and a `Wallet` of their own on the open room, both given the same
 * `Covers` and the same signal. A payment is followed to two ends, the balance in the record and
 * the running sum in its popup, which starts anew once the popup has gone.
 */
#include "AtHome.h"
#include "pet/needs/Birth.h"
#include "pet/needs/Wallet.h"

#include <climits>

namespace dudezaru {
namespace {

using TheNeeds = AtHome;

TEST_F(TheNeeds, ShowOnTheBarAndOnThePet) {
    open({{"fame", 110.5}, {"igiene", 15.006}, {"salute", 25.52}, {"energia", 6.005}});
    // Satiety may pass 100, and the bar shows it so, with the fraction dropped.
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
    // The two flags differ only if exactly one is set: an illness has come, and 20 more minutes
    // have not added the other.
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
    // Counting drains the requests gathered so far, so each stretch of the test can be asked about
    // one kind only.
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
    // Coming back restores the sound but must not turn on the music that was off before.
    EXPECT_FALSE(sho().get(key::MUSIC));
    // An hour costs 4.8, or 0.08 a minute; from about 70 that leaves 65.2, shown as 65%.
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
        // The ranges overlap from 21 to 25, so a colour alone does not tell a girl from a boy.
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
    // The room has to be open before the two are built on its clips, and `Progress` comes first
    // because `Wallet` is given it. Being `std::optional` lets both wait for that.
    TheWallet() {
        open();
        cloudCheck.connect([this] { ++cloudChecks; });
        progress.emplace(player.game(), covers, cloudCheck);
        wallet.emplace(player.game(), *progress, covers, cloudCheck);
    }

    std::string shown(const std::string& popup = "animazioneSoldi") {
        player.wait(1s);
        return text(popup + ".txtSoldi1");
    }

    Signal<> cloudCheck;
    int cloudChecks = 0;
    Covers covers;
    std::optional<Progress> progress;
    std::optional<Wallet> wallet;
};

TEST_F(TheWallet, DoublesCoinsAndSumsThemUpUntilItsPopupHasGone) {
    // Gains are doubled and spends are not: 20 - 40 = -20, and 120 coins become 100.
    wallet->aggiungiSoldi(10);
    EXPECT_EQ(shown(), "+20");
    wallet->sottraiSoldi(40);
    EXPECT_EQ(shown(), "-20");
    EXPECT_EQ(text("citta.barraCitta.txtSoldi"), "100");
    EXPECT_EQ(cloudChecks, 1);

    player.wait(5s);
    // By now the old sum has gone with its popup, or this would show -18.
    wallet->aggiungiSoldi(1);
    EXPECT_EQ(shown(), "+2");
    EXPECT_EQ(player.clip("animazioneSoldi.moneta").alpha(), 1);

    wallet->aggiungiGemme(1);
    EXPECT_EQ(text("barra.shop.txtGemme"), "4");
}

/// A run of payments from an idle popup, and what the popup then shows. A popup with no doubling
/// badge, the gems', has no `badge`.
struct Payments {
    std::string name;
    std::function<void(Wallet&)> pay;
    std::string popup;
    std::string shows;
    std::optional<bool> badge;
};

// GoogleTest finds this through the type's namespace, so it must stay beside `Payments`; failures
// then print the name.
void PrintTo(const Payments& payments, std::ostream* out) {
    *out << payments.name;
}

const Payments kRuns[]{
    {"GainsAlone",
     [](Wallet& wallet) {
         wallet.aggiungiSoldi(10);
         wallet.aggiungiSoldi(5);
     },
     "animazioneSoldi", "+30", true},
    {"SpendsAlone",
     [](Wallet& wallet) {
         wallet.sottraiSoldi(3);
         wallet.sottraiSoldi(4);
     },
     "animazioneSoldi", "-7", false},
    {"ASpendAndAnEqualGain",
     [](Wallet& wallet) {
         // Doubled to 50 and then spent: the sum is zero, written with a plus, and the badge goes
         // although the gain was doubled.
         wallet.aggiungiSoldi(25);
         wallet.sottraiSoldi(50);
     },
     "animazioneSoldi", "+0", false},
    {"GemsGainedAndSpent",
     [](Wallet& wallet) {
         wallet.aggiungiGemme(1);
         wallet.aggiungiGemme(1);
         wallet.sottraiGemme(1);
     },
     "animazioneGemme", "+1", std::nullopt},
};

class APopup : public TheWallet, public testing::WithParamInterface<Payments> {};

INSTANTIATE_TEST_SUITE_P(AfterEachRun, APopup, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<Payments>& run) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must not repeat.
                             return run.param.name;
                         });

TEST_P(APopup, ShowsHowFarTheRunHasMovedTheBalance) {
    const Payments& run = GetParam();
    const Key<int> balance = run.popup == "animazioneSoldi" ? key::soldi : key::gemme;
    const int before = sho().get(balance);
    run.pay(*wallet);
    EXPECT_EQ(shown(run.popup), run.shows);
    EXPECT_EQ(sho().get(balance) - before, std::stoi(run.shows));
    player.wait(500ms); // for the badge to have faded in
    const Clip* badge = player.clip(run.popup).find("xDue");
    ASSERT_EQ(badge != nullptr, run.badge.has_value());
    if (badge != nullptr) {
        EXPECT_EQ(badge->alpha(), *run.badge ? 1 : 0);
    }
}

/// A purchase in the city whose experience levels the pet up, which pays 50 coins.
struct Purchase {
    std::string name;
    std::vector<std::string> taps;
    std::string shows;
};

void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

// What is shown is the 50 coins less the price: 50 - 2 = 48 and 50 - 19 = 31.
const Purchase kPurchases[]{
    {"AFoodOf2", {"gotoMarket", "scaf05"}, "+48"},
    {"AHatOf19", {"gotoEmporio", "cmdGotoNegozio", "cmdGotoCappelli", "cmdCompraCappello"}, "+31"},
};

class ALevellingPurchase : public AtHome, public testing::WithParamInterface<Purchase> {};

INSTANTIATE_TEST_SUITE_P(InTheCity, ALevellingPurchase, testing::ValuesIn(kPurchases),
                         [](const testing::TestParamInfo<Purchase>& buy) {
                             return buy.param.name;
                         });

TEST_P(ALevellingPurchase, ShowsTheCoinsGainedOnTheWhole) {
    // An xp of 99.9 is so near the next level that even a food for 2 coins reaches it.
    open({{"xp", 99.9}, {"soldi", 100}});
    openCity(player);
    for (const std::string& name : GetParam().taps) {
        player.tap("citta." + name);
    }
    player.wait(1s);
    EXPECT_EQ(sho().get(key::level), 2);
    EXPECT_EQ(sho().get(key::soldi) - 100, std::stoi(GetParam().shows));
    EXPECT_EQ(text("animazioneSoldi.txtSoldi1"), GetParam().shows);
    player.wait(500ms);
    EXPECT_EQ(player.clip("animazioneSoldi.xDue").alpha(), 1);
}

TEST_F(TheWallet, IsPaidOnceForAGainOfLevels) {
    write({{"level", 3}, {"xp", 90}});
    progress->aggiungiXp(41);
    EXPECT_EQ(text("popUpLevel.txtLevel"), "5");
    EXPECT_TRUE(player.sees("popUpLevel"));
    EXPECT_NEAR(sho().get(key::xp), 95 + 0.3 * 4, 1e-9);
    // Two levels at once, 3 to 5, pay 50 coins a single time: 120 + 50.
    EXPECT_EQ(sho().get(key::soldi), 170);
    EXPECT_EQ(cloudChecks, 2);
}

TEST_F(TheWallet, CannotOverflow) {
    write({{"level", INT_MAX}, {"xp", 1e300}, {"gemme", INT_MIN}});
    // Doubling this, or adding it to 120 coins, would pass the range of int; sum and balance stop
    // at its upper end instead, as the gems do at INT_MIN.
    wallet->aggiungiSoldi(INT_MAX);
    wallet->sottraiGemme(INT_MAX);
    EXPECT_EQ(shown(), "+2147483647");
    EXPECT_EQ(sho().get(key::soldi), INT_MAX);
    EXPECT_EQ(sho().get(key::gemme), INT_MIN);
    EXPECT_EQ(sho().get(key::level), INT_MAX);
}

} // namespace
} // namespace dudezaru
