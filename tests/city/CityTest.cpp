#include "city/Shopper.h"

#include <climits>

namespace dudezaru {
namespace {

TEST(City, EveryPageCanBeUsedOnEveryScreenAndTheBackKeyLeadsHome) {
    for (const ScreenSize screen : {ScreenSize{640, 960}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(screen.height);
        Shopper player({.screen = screen});
        player.walk(1);
        player.visit({"gotoMarket"});
        player.wait(2s);
        player.tapIn("citta", {"scaf01", "prezzo13", "scaf16", "cmdBackToCity", "gotoFarmacia"});
        player.wait(2s);
        player.tapIn("citta", {"scaf08", "dettagliMedicina.cmdChiudiDesc", "barraCitta.cmdEsci",
                               "gotoEmporio", "cmdGotoNegozio", "cmdGotoMaglie", "cmdAvantiMaglie",
                               "GemMaglie"});
        EXPECT_NEAR(player.clip("citta.barraCitta").toStage({}).y, player.platform().stage.view().y,
                    0.01);
        EXPECT_EQ(player.clip("sfondo").frame(), 7);

        for (const CityPage page : {CityPage::ClothesMenu, CityPage::Lobby, CityPage::Map}) {
            player.key(KeyPress::Back);
            EXPECT_EQ(player.page(), page);
            EXPECT_TRUE(player.sees("citta"));
        }
        player.key(KeyPress::Other);
        EXPECT_FALSE(player.sees("citta"));
        EXPECT_FALSE(player.sees("barra.shop"));
        EXPECT_EQ(player.clip("sfondo").frame(), 1);

        player.walk(1);
        player.key(KeyPress::Back);
        EXPECT_EQ(player.clip("sfondo").frame(), 2) << "the city still listens to keys";
    }
}

TEST(City, LeavingChecksTheCloudOnlyAfterSpending) {
    Shopper player({.login = LoginAnswer::Accept});
    const auto leavingAsksTheServer = [&] {
        player.wait(10s);
        player.requests();
        player.tap("citta.gotoPomberl");
        player.wait(1s);
        return std::ranges::count(player.requests(), "request", &Request::kind) > 0;
    };
    player.visit({"gotoMarket", "cmdBackToCity"});
    EXPECT_FALSE(leavingAsksTheServer());
    player.visit({"gotoMarket", "scaf01", "cmdBackToCity"});
    EXPECT_TRUE(leavingAsksTheServer());
}

/// Expects the coin and the gem popup to show as one piece at most, clear of the clips named.
void expectClearOf(Shopper& player, const std::vector<std::string>& names, bool entering) {
    for (const char* popup : {"animazioneSoldi", "animazioneGemme"}) {
        const Sighting seen = sight(player, popup);
        if (entering) {
            EXPECT_LE(seen.pieces, 1) << popup << " comes in in pieces";
        }
        for (const std::string& name : names) {
            const Rect thing = player.clip("citta." + name).bounds();
            EXPECT_FALSE(seen.area.overlaps(thing)) << popup << " covers " << name;
        }
    }
}

/// Shelves, tags, the shopkeeper with its cloud, and the bar.
std::vector<std::string> shop(const std::string& shopkeeper, int shelves, bool tags) {
    std::vector<std::string> names{shopkeeper, "cmdBackToCity", "barraCitta.cmdEsci",
                                   "barraCitta.txtSoldi", "barraCitta.txtGemme"};
    for (int n = 1; n <= shelves; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        names.push_back("scaf" + number);
        if (tags) {
            names.push_back("prezzo" + number);
        }
    }
    return names;
}

TEST(City, ThePopupsLeaveWhatTheShopperReadsAndTapsInSight) {
    const std::string panel = "dettagliMedicina.";
    auto pharmacy = shop("dottoressa", 10, false);
    for (const char* part : {"txtTitolo", "txtDescr", "txtPrezzo", "cmdAvanti", "cmdIndietro",
                             "cmdCompraMedicina", "cmdChiudiDesc"}) {
        pharmacy.push_back(panel + part);
    }
    for (const ScreenSize screen : {ScreenSize{640, 960}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(screen.height);
        Shopper player({.screen = screen});
        player.visit({"gotoMarket"});
        player.wait(1500ms);
        ASSERT_TRUE(player.sees("citta.chef.nuvola"));
        // Each purchase sets the coins going again.
        player.tap("citta.scaf05");
        player.wait(500ms);
        player.tap("citta.scaf06");
        for (int step = 0; step < 7; ++step) {
            expectClearOf(player, shop("chef", 16, true), true);
            player.wait(50ms);
        }
        player.wait(1s);
        expectClearOf(player, shop("chef", 16, true), false);

        player.tapIn("citta", {"cmdBackToCity", "gotoFarmacia"});
        player.wait(1500ms);
        ASSERT_TRUE(player.sees("citta.dottoressa.nuvola"));
        player.tapIn("citta", {"scaf03", panel + "cmdCompraMedicina", "scaf07",
                               panel + "cmdCompraMedicina"});
        for (int step = 0; step < 7; ++step) {
            expectClearOf(player, shop("dottoressa", 10, false), true);
            player.wait(50ms);
        }
        // Opened again for the next purchase.
        player.tap("citta.scaf02");
        player.wait(1s);
        expectClearOf(player, pharmacy, false);
    }
}

TEST(City, ThePopupsLeaveThePlacesOfTheMapInSight) {
    const std::vector<std::string> map{
        "gotoPomberl",        "gotoMarket",          "gotoFarmacia",       "gotoEmporio",
        "barraCitta.cmdEsci", "barraCitta.txtSoldi", "barraCitta.txtGemme"};
    for (const ScreenSize screen : {ScreenSize{640, 960}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(screen.height);
        Shopper player({.screen = screen});
        // Back to the map straight after paying coins and gems, and into the city again from home.
        const std::string panel = "dettagliMedicina.";
        player.visit({"gotoFarmacia", "scaf03", panel + "cmdCompraMedicina", "scaf07",
                      panel + "cmdCompraMedicina", "cmdBackToCity"});
        for (int step = 0; step < 7; ++step) {
            expectClearOf(player, map, true);
            player.wait(50ms);
        }
        player.wait(1s);
        expectClearOf(player, map, false);
        player.tap("citta.gotoPomberl");
        openCity(player);
        ASSERT_EQ(player.page(), CityPage::Map);
        for (const char* popup : {"animazioneSoldi", "animazioneGemme"}) {
            EXPECT_FALSE(sight(player, popup).area.empty()) << popup;
        }
        expectClearOf(player, map, false);
    }
}

TEST(City, KeysDoNothingOnIos) {
    Shopper player({.facts = {.iOS = true}});
    player.visit({"gotoMarket"});
    player.key(KeyPress::Back);
    EXPECT_EQ(player.page(), CityPage::Market);
}

TEST(City, PlacesAreLabelledUntilOneHasBeenVisited) {
    Shopper player;
    player.visit({"gotoPomberl"});
    openCity(player);
    EXPECT_TRUE(player.sees("citta.guidaMarket"));
    player.tapIn("citta", {"gotoEmporio", "cmdBackToCity"});
    EXPECT_FALSE(player.sees("citta.guidaMarket"));
}

TEST(City, TheFishLeapsAgainAndAgainWhileTheMapShows) {
    Shopper player;
    const auto height = [&] { return player.clip("citta.animazionePesce.pesce").y(); };
    player.visit({"gotoMarket"});
    player.wait(2s);
    player.tap("citta.cmdBackToCity");
    for (int leap = 0; leap < 2; ++leap) {
        player.wait(3200ms);
        EXPECT_EQ(height(), -85);
        player.wait(6800ms);
        EXPECT_EQ(height(), 62);
    }
    player.wait(2s);
    player.tap("citta.gotoPomberl");
    player.wait(11200ms);
    EXPECT_EQ(height(), 62);
}

TEST(Shopkeeper, GreetsOnTheFirstVisitAndLeavesWhenTapped) {
    Shopper player;
    player.visit({"gotoMarket"});
    player.wait(400ms);
    player.tap("citta.chef");
    EXPECT_FALSE(player.sees("citta.chef.nuvola"));
    player.wait(1s);
    EXPECT_EQ(player.label("chef.nuvola.saluto"), player.game().texts.sMARKET);
    player.tap("citta.chef");
    player.wait(1100ms);
    EXPECT_EQ(player.clip("citta.chef").x(), -425);
}

TEST(Shopkeeper, LeftWhileComingInWaitsForATapOnTheNextVisit) {
    Shopper player;
    player.visit({"gotoFarmacia", "cmdBackToCity", "gotoFarmacia"});
    player.wait(2s);
    EXPECT_EQ(player.clip("citta.dottoressa").x(), 123);
    EXPECT_FALSE(player.sees("citta.dottoressa.nuvola"));
    player.tap("citta.dottoressa");
    EXPECT_EQ(player.label("dottoressa.nuvola.saluto"), player.game().texts.sFARMACIA);
}

TEST(Market, SellsAUnitATapDownToTheLastCoin) {
    Shopper player;
    player.sho().set(key::soldi, 30);
    player.visit({"gotoMarket", "scaf15", "prezzo15"});
    EXPECT_EQ(player.label("prezzo15"), "15$");
    EXPECT_EQ(player.label("barraCitta.txtSoldi"), "0");
    EXPECT_TRUE(player.buzzes("citta.scaf01"));

    player.restart();
    EXPECT_EQ(player.sho().get(key::soldi), 0);
    EXPECT_EQ(player.sho().get(key::ciboQt, 15), 2);
    EXPECT_EQ(player.sho().get(key::ciboQt, 1), 1);
    EXPECT_NEAR(player.sho().get(key::fiducia), 35.2, 0.01);
}

TEST(Market, AFullStockDoesNotWrapRound) {
    Shopper player;
    player.sho().set(key::ciboQt, 1, INT_MAX);
    player.visit({"gotoMarket", "scaf01"});
    EXPECT_EQ(player.sho().get(key::ciboQt, 1), INT_MAX);
}

TEST(Pharmacy, ThePanelStepsWithinTheTenMedicines) {
    const std::string panel = "citta.dettagliMedicina";
    Shopper player;
    player.visit({"gotoFarmacia", "scaf01"});
    EXPECT_FALSE(player.sees("citta.scaf11"));
    EXPECT_FALSE(player.sees(panel + ".cmdIndietro"));
    EXPECT_EQ(player.label("dettagliMedicina.txtPrezzo"), "5 $");
    for (int step = 0; step < 9; ++step) {
        player.tap(panel + ".cmdAvanti");
    }
    EXPECT_FALSE(player.sees(panel + ".cmdAvanti"));
    player.tap(panel + ".cmdIndietro");
    EXPECT_TRUE(player.sees(panel + ".cmdAvanti"));
    EXPECT_EQ(player.label("dettagliMedicina.txtTitolo"), "BODY PILL");
    EXPECT_EQ(player.label("dettagliMedicina.txtPrezzo"), "3    .");
    EXPECT_EQ(player.clip(panel + ".medicina").frame(), 9);
    EXPECT_EQ(player.clip(panel + ".cmdCompraMedicina").frame(), 2);
}

TEST(Pharmacy, TakesCoinsOrGemsAndStaysOpenWhenTheyAreShort) {
    const std::string buy = "dettagliMedicina.cmdCompraMedicina";
    Shopper player;
    player.visit({"gotoFarmacia", "scaf03", buy, "scaf07", buy, "scaf05"});
    EXPECT_TRUE(player.buzzes("citta." + buy));
    EXPECT_TRUE(player.sees("citta.dettagliMedicina"));

    player.restart();
    EXPECT_EQ(player.sho().get(key::soldi), 85);
    EXPECT_EQ(player.sho().get(key::gemme), 0);
    EXPECT_EQ(player.sho().get(key::medicinaQt, 3), 1);
    EXPECT_EQ(player.sho().get(key::medicinaQt, 7), 1);
    EXPECT_EQ(player.sho().get(key::medicinaQt, 5), -1);
}

} // namespace
} // namespace dudezaru
