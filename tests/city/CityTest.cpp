#include "city/Category.h"
#include "city/Shopper.h"
#include "pet/room/Room.h"
#include "platform/stage/ClipWalk.h"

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

/// What the player taps and reads on show in `root`: the clips that take touches and the texts. A
/// shade over the whole screen is neither.
std::vector<std::pair<std::string, Rect>> tapsAndTexts(Player& player, const std::string& root) {
    const Rect view = player.platform().stage.view();
    Clip& top = player.clip(root);
    std::vector<std::pair<std::string, Rect>> things;
    ClipWalk::forEachOnShow(top, [&](Clip& clip) {
        const Rect area = clip.bounds();
        if (&clip != &top && (clip.listens() || clip.isText()) && !area.covers(view)) {
            things.emplace_back(clip.path(), area);
        }
    });
    return things;
}

/// A page of the city or of the home, and the way there from the one before. Each way sets both
/// popups going, or comes in while they still run.
struct Stop {
    std::string page;
    std::function<void(Shopper&)> reach;
    std::vector<std::string> roots{"citta"};
    /// Where a level-up can happen on the page: what brings one about there.
    std::function<void(Shopper&)> levelUp{};
};

/// Whether a touch within `area` of the screen reaches `path`, through the real hit test, which the
/// cloud banner lets through.
bool touchReaches(Player& player, const std::string& path, const Rect& area) {
    constexpr double kStep = 4;
    const Clip& target = player.clip(path);
    for (double y = area.y + kStep / 2; y < area.bottom(); y += kStep) {
        for (double x = area.x + kStep / 2; x < area.right(); x += kStep) {
            for (Clip* hit = ClipWalk::hit(player.root(), {x, y}); hit != nullptr;
                 hit = hit->parent()) {
                if (hit == &target) {
                    return true;
                }
            }
        }
    }
    return false;
}

/// Whether the cloud banner, standing over `banner`, covers what is at `area`: all of a text, and
/// of what takes touches the part that takes them. A shopkeeper and the cloud beside, one thing to
/// tap, take in the whole foot in one box but leave the corner under the cloud free.
bool bannerCovers(Player& player, const Rect& banner, const std::string& path, const Rect& area) {
    return banner.overlaps(area) &&
           (player.clip(path).isText() || touchReaches(player, path, banner.intersected(area)));
}

/// What shows of the popups, each seen as though the cloud banner were not over it.
std::array<Sighting, 2> sightPopups(Player& player) {
    Clip& banner = player.clip("sync");
    const bool visible = banner.visible();
    banner.hide();
    std::array<Sighting, 2> seen{sight(player, "animazioneSoldi"),
                                 sight(player, "animazioneGemme")};
    banner.setVisible(visible);
    return seen;
}

/// Levels the pet up by `levelUp` and watches the level card fade in and stand: no popup shows
/// under it, and once it is closed the coin popup that the level's coins set going shows again.
void expectNoneUnderTheLevelCard(Shopper& player, const std::function<void(Shopper&)>& levelUp) {
    SCOPED_TRACE("level-up");
    const int level = player.sho().get(key::level);
    player.sho().set(key::xp, 99.99);
    levelUp(player);
    ASSERT_EQ(player.sho().get(key::level), level + 1);
    // As it fades in; it stands where it shows first.
    for (const Millis step : {100ms, 300ms}) {
        player.wait(step);
        const Rect card = sight(player, "popUpLevel").area;
        ASSERT_FALSE(card.empty()) << "the level card is not up";
        const std::array<Sighting, 2> seen = sightPopups(player);
        EXPECT_FALSE(seen[0].area.overlaps(card)) << "the coin popup lies under the level card";
        EXPECT_FALSE(seen[1].area.overlaps(card)) << "the gem popup lies under the level card";
    }
    player.tap("popUpLevel.cmdClose");
    player.wait(50ms);
    EXPECT_FALSE(sight(player, "animazioneSoldi").area.empty())
        << "the coin popup does not show again once the card has gone";
}

/// Watches the popups come in and stand still: each shows as one piece, clear of the other and of
/// all that the player taps and reads on the page. The cloud banner, up from before the first stop,
/// stays clear of both and of all that too.
void expectClearOnEachStop(Shopper& player, const std::vector<Stop>& stops) {
    constexpr std::array kPopups{"animazioneSoldi", "animazioneGemme"};
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.page);
        stop.reach(player);
        const auto expectClear = [&](bool resting) {
            std::vector<std::pair<std::string, Rect>> things;
            for (const std::string& root : stop.roots) {
                std::ranges::move(tapsAndTexts(player, root), std::back_inserter(things));
            }
            const std::array<Sighting, 2> seen = sightPopups(player);
            EXPECT_FALSE(seen[0].area.overlaps(seen[1].area)) << "the popups overlap";
            const Rect banner = sight(player, "sync").area;
            ASSERT_FALSE(banner.empty()) << "the cloud banner is not up";
            for (std::size_t popup = 0; popup < kPopups.size(); ++popup) {
                if (resting) {
                    ASSERT_FALSE(seen[popup].area.empty()) << kPopups[popup] << " is not up";
                }
                // Its entrance, frames 2 to 15, grows it as one; sparkles fly off after.
                if (player.clip(kPopups[popup]).frame() < 16) {
                    EXPECT_LE(seen[popup].pieces, 1) << kPopups[popup] << " comes in in pieces";
                }
                for (const auto& [name, area] : things) {
                    EXPECT_FALSE(seen[popup].area.overlaps(area))
                        << kPopups[popup] << " covers " << name;
                }
                EXPECT_FALSE(banner.overlaps(seen[popup].area))
                    << "the cloud banner covers " << kPopups[popup];
            }
            for (const auto& [name, area] : things) {
                EXPECT_FALSE(bannerCovers(player, banner, name, area))
                    << "the cloud banner covers " << name;
            }
        };
        // The popups' entrance and the page's, then both at rest.
        for (int step = 0; step < 7; ++step) {
            expectClear(false);
            player.wait(50ms);
        }
        player.wait(300ms);
        expectClear(true);
        if (stop.levelUp) {
            expectNoneUnderTheLevelCard(player, stop.levelUp);
        }
    }
}

/// The names of a clothes browser's buttons end so; the wardrobe's cancel button is named so.
struct Browser {
    std::string ending;
    std::string cancel = "cmdIndietro";
};
const std::array<Browser, kCategories> kBrowsers{{
    {"Occh"},
    {"Baffi"},
    {"Cappello"},
    {"mono", "cmdIndietromono"},
    {"Maglie"},
    {"Giacche"},
    {"Accessori"},
}};

void setOneEyed(Shopper& player, const Category& kind) {
    player.sho().set(key::isCiclope, kind.garment == Garment::Monocle);
}

void backToTheWardrobesMenu(Shopper& player) {
    constexpr int kMenu = 1;
    const int page = player.clip("guardaroba").frame();
    if (page != kMenu) {
        player.tap("guardaroba." + kBrowsers.at(static_cast<std::size_t>(page - kMenu - 1)).cancel);
    }
}

/// Each test plays on one of the three shapes of screen at a time, so that they can run side by
/// side.
class ThePopups : public testing::TestWithParam<ScreenSize> {};

INSTANTIATE_TEST_SUITE_P(OnEachScreen, ThePopups,
                         testing::Values(ScreenSize{640, 960}, ScreenSize{768, 1024},
                                         ScreenSize{1080, 2340}),
                         [](const testing::TestParamInfo<ScreenSize>& screen) {
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

TEST_P(ThePopups, LeaveWhatThePlayerTapsAndReadsInSightOnEveryPageOfTheCity) {
    const std::string panel = "dettagliMedicina.";
    const auto buyMedicines = [panel](Shopper& player) {
        player.tapIn("citta", {"scaf03", panel + "cmdCompraMedicina", "scaf07",
                               panel + "cmdCompraMedicina"});
    };
    std::vector<Stop> stops{
        {"pharmacy",
         [&](Shopper& player) {
             player.visit({"gotoFarmacia"});
             player.wait(1500ms);
             ASSERT_TRUE(player.sees("citta.dottoressa.nuvola"));
             buyMedicines(player);
         },
         {"citta"},
         [panel](Shopper& player) {
             player.tapIn("citta", {"scaf04", panel + "cmdCompraMedicina"});
         }},
        // As it pops in for the next purchase.
        {"medicine panel", [](Shopper& player) { player.tap("citta.scaf02"); }},
        {"map",
         [&](Shopper& player) {
             player.tapIn("citta", {panel + "cmdChiudiDesc", "cmdBackToCity"});
         }},
        {"lobby", [](Shopper& player) { player.tap("citta.gotoEmporio"); }},
        {"clothes menu", [](Shopper& player) { player.tap("citta.cmdGotoNegozio"); }},
    };
    for (std::size_t row = 0; row < kCategories; ++row) {
        const Category& kind = categories()[row];
        const std::string& ending = kBrowsers.at(row).ending;
        stops.push_back({std::string(kind.item),
                         [&kind, ending](Shopper& player) {
                             if (player.page() != CityPage::ClothesMenu) {
                                 player.tap("citta.barraCitta.cmdEsci");
                             }
                             setOneEyed(player, kind);
                             player.tapIn("citta", {std::string(kind.menuButton), "Gem" + ending,
                                                    "cmdAvanti" + ending, "cmdCompra" + ending});
                         },
                         {"citta"},
                         [ending](Shopper& player) {
                             player.tapIn("citta", {"cmdAvanti" + ending, "Gem" + ending});
                         }});
    }
    stops.push_back({"market", [](Shopper& player) {
                         player.tapIn("citta", {"barraCitta.cmdEsci", "barraCitta.cmdEsci",
                                                "barraCitta.cmdEsci", "gotoMarket"});
                         player.wait(1500ms);
                         ASSERT_TRUE(player.sees("citta.chef.nuvola"));
                         // Each purchase sets the coins going again.
                         player.tap("citta.scaf05");
                         player.wait(500ms);
                         player.tap("citta.scaf06");
                     }});
    stops.push_back({"map, entered again from home", [](Shopper& player) {
                         player.tapIn("citta", {"cmdBackToCity", "gotoPomberl"});
                         openCity(player);
                         ASSERT_EQ(player.page(), CityPage::Map);
                     }});

    Shopper player({.screen = GetParam(), .login = LoginAnswer::Accept});
    player.sho().set(key::soldi, 5000);
    player.sho().set(key::gemme, 20);
    player.sho().set(key::level, 60);
    const HeldCloudCheck held(player);
    expectClearOnEachStop(player, stops);
}

TEST_P(ThePopups, StayApartInEachRoomAndLeaveTheWardrobeAndTheLookChangeInSight) {
    // A gem for following, which levels the pet up and so brings coins too. They come in under the
    // menu and show once it has gone.
    const auto earn = [](Shopper& player) {
        player.sho().set(key::fattoFollow, false);
        player.sho().set(key::xp, 99.5);
        player.tap("barra.cmdShop");
        player.wait(1s);
        player.tapIn("barra.shop", {"cmdGuadagna", "get_.cmdFollow"});
        player.tap("popUpLevel.cmdClose");
        player.tapIn("barra.shop", {"get_.exitGet"});
        player.tap("barra.cmdShop");
        player.wait(550ms);
    };
    // What the rooms hold is another test's; here the popups only keep apart.
    std::vector<Stop> stops{
        {"living room", earn, {}},
        {"toilet",
         [earn](Shopper& player) {
             player.sho().set(key::bagno, 99);
             player.until("nuvoletta.nuvoletta.cmdSi", 5min);
             earn(player);
             player.tap("nuvoletta.nuvoletta.cmdSi");
             ASSERT_EQ(currentRoom(player.root()), Room::Toilet);
         },
         {}},
    };
    // What levels the pet up in a room: a meal, a wash, and rocking it to sleep, from which a shake
    // wakes it.
    const std::function<void(Shopper&)> feed = [](Shopper& player) {
        player.sho().set(key::fame, 20);
        player.drag("cibo", {410, 570});
    };
    const std::function<void(Shopper&)> wash = [](Shopper& player) {
        player.sho().set(key::igiene, 20);
        player.drag("sapone", {315, 580});
    };
    const std::function<void(Shopper&)> rock = [](Shopper& player) {
        for (int rocks = 0; rocks < 8; ++rocks) {
            player.wait(350ms);
            player.accelerate({.x = 1.5});
        }
        // The white flash of falling asleep is over all.
        player.wait(1s);
    };
    for (const auto& [room, levelUp] :
         std::initializer_list<std::pair<const char*, std::function<void(Shopper&)>>>{
             {"kitchen", feed}, {"bathroom", wash}, {"bedroom", rock}, {"game room", {}}}) {
        stops.push_back({room,
                         [earn](Shopper& player) {
                             // The visit to the toilet ends in the living room, and the bedroom's
                             // rocking in sleep.
                             player.until(
                                 [&] { return currentRoom(player.root()) != Room::Toilet; }, 10s);
                             if (player.sho().get(key::dormendo)) {
                                 player.accelerate({.y = -2.5});
                                 player.accelerate({.y = 1.85});
                                 player.wait(1s);
                             }
                             player.walk(1);
                             earn(player);
                         },
                         {},
                         levelUp});
    }
    stops.push_back({"wardrobe",
                     [earn](Shopper& player) {
                         player.swipe("sfondo", Direction::Right);
                         player.wait(600ms);
                         earn(player);
                         player.tap("Hguardaroba");
                     },
                     {"guardaroba"}});
    for (std::size_t row = 0; row < kCategories; ++row) {
        const Category& kind = categories()[row];
        stops.push_back({std::string(kind.item),
                         [&kind, earn](Shopper& player) {
                             backToTheWardrobesMenu(player);
                             earn(player);
                             setOneEyed(player, kind);
                             player.tap("guardaroba." + std::string(kind.menuButton));
                         },
                         {"guardaroba"}});
    }
    stops.push_back({"look change",
                     [earn](Shopper& player) {
                         backToTheWardrobesMenu(player);
                         player.tap("guardaroba.cmdChiudiGuardaroba");
                         player.swipe("sfondo", Direction::Right);
                         player.wait(600ms);
                         earn(player);
                         player.drag("medicina", {260, 600});
                     },
                     {"popMedicina"},
                     [](Shopper& player) { player.tap("popMedicina.cmdOk"); }});

    Shopper player({.screen = GetParam(), .login = LoginAnswer::Accept});
    player.sho().set(key::level, 20);
    // Something of each kind to try on, and a colour potion.
    for (const Category& kind : categories()) {
        // Every tint, where it comes in tints.
        for (int tint = 0; tint < std::max(kind.list.tints, 1); ++tint) {
            kind.give(player.sho(), {2, tint});
        }
        setWorn(player.sho(), kind.garment, 2, 1);
    }
    player.sho().set(key::medicinaQt, 1, 0);
    player.sho().set(key::medicinaQt, 7, 1);
    const HeldCloudCheck held(player);
    expectClearOnEachStop(player, stops);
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
