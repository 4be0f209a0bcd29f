/*
 * Follows the clothes trade from the lists behind it to what the pet wears. The first test
 * compares those lists with the catalogue, a fresh save and the cloud fields; the others play by
 * tapping, swiping and dragging, then read labels, body-part frames and saved values. Each of
 * these builds its own Shopper, a new one for each case in a loop, so no purchase carries over.
 * After a restart the room has to be opened again before the pet can be looked at.
 */
#include "city/Category.h"
#include "city/Shopper.h"
#include "online/cloud/RecordLayout.h"
#include "platform/Folders.h"

#include <map>

namespace dudezaru {
namespace {

// The names are spelled out because they follow no single pattern: the shop ending "Baffi" goes
// with the wardrobe arrow "cmdAvantibaffi", and the first row's wear button has no ending.
struct Kind {
    std::string menuButton;
    std::string shopEnding;
    std::string wardrobeArrow;
    std::string wearButton;
    std::string petPart;
    Key<int> worn;
    // This is also the frame of the pet's part while that model is worn. Frame 1 is nothing worn
    // and the shop starts at 2, so a 7 here means six models.
    int lastModel;
    std::string lastPrice;
    // Two rows share the button cmdGotoOcchiali; this flag, saved before the shop opens, decides
    // which of the two kinds it leads to.
    bool oneEyed = false;
};

const Kind kKinds[]{
    {"cmdGotoOcchiali", "Occh", "cmdAvantiOcch", "cmdIndossa", "occhiali", key::occhialeIndossato,
     31, "39 $"},
    {"cmdGotoBaffi", "Baffi", "cmdAvantibaffi", "cmdIndossaBaffi", "bocca.baffi",
     key::baffiIndossati, 14, "39 $"},
    {"cmdGotoCappelli", "Cappello", "cmdAvantiCappello", "cmdIndossaCappello", "Contorno.Cappello",
     key::CappelloIndossato, 19, "129 $"},
    {"cmdGotoOcchiali", "mono", "cmdAvantiOcchmono", "cmdIndossamono", "monoocchiali",
     key::monoocchialeIndossato, 8, "45 $", true},
    {"cmdGotoMaglie", "Maglie", "cmdAvantiMaglie", "cmdIndossaMaglie", "braccioDX.braccio.Maglie",
     key::MaglieIndossato, 34, "89 $"},
    {"cmdGotoGiacche", "Giacche", "cmdAvantiGiacche", "cmdIndossaGiacche", "Giacche",
     key::GiaccheIndossato, 7, "89 $"},
    {"cmdGotoAccessori", "Accessori", "cmdAvantiAccessori", "cmdIndossaAccessori", "Accessori",
     key::AccessoriIndossato, 10, "29 $"},
};

/// Each list has one row, which the catalogue, the first start, the shop and the cloud record read.
TEST(Clothes, EachListHasOneRowThatTheCatalogueAndTheFirstStartAgreeWith) {
    std::map<std::string_view, std::vector<int>> catalogue;
    for (const CatalogueList& list : catalogueLists()) {
        catalogue.emplace(list.key, list.values);
    }
    const TemporaryFolder folder;
    SaveRecord sho(folder.path());
    sho.prepareForStart();

    ASSERT_EQ(kClothesLists.size(), categories().size());
    for (const ItemList* list : kItemLists) {
        SCOPED_TRACE(list->key);
        // Food and medicine are numbered from 1 and skip the level check, while clothes start at
        // kFirstModel.
        const bool goods = list == &kFoodList || list == &kMedicineList;
        // A key missing from the catalogue makes at() throw, which fails the test.
        const std::vector<int>& prices = catalogue.at(list->pricesKey);
        // Everything offered has a price; no model after the last is priced, nor sold.
        for (int item = goods ? 1 : kFirstModel; item <= list->items; ++item) {
            EXPECT_NE(prices.at(static_cast<std::size_t>(item)), -1) << item;
            if (!goods) {
                EXPECT_GT(catalogue.at(list->levelsKey).at(static_cast<std::size_t>(item)), 0);
            }
        }
        if (!goods) {
            EXPECT_EQ(prices.at(static_cast<std::size_t>(list->items) + 1), -1);
        }
        // The first start makes room for all, and the record carries what the save holds.
        const Value& held = sho.value(list->key);
        // Index 0 takes a place too, so a list whose last index is 40 holds 41 entries.
        EXPECT_EQ(held.list().size(), static_cast<std::size_t>(list->last) + 1);
        EXPECT_GT(list->last, list->items);
        // In a tinted list, entry 1 is itself a list of tint slots with the first one already
        // owned. Without tints it is no list, and its size reads as 0.
        EXPECT_EQ(held[1][0].valueOr(false), list->tints > 0);
        EXPECT_EQ(held[1].list().size(), list->tints > 0 ? kTintSlots : 0U);
        const auto field = std::ranges::find(cloud::kFields, list->key, &cloud::Field::key);
        // This has to stop the test, since the next lines dereference the field.
        ASSERT_NE(field, cloud::kFields.end());
        EXPECT_EQ(field->list, list);
        EXPECT_EQ(field->form == cloud::Form::OwnedByTint, list->tints > 0);
    }
}

// The three swipes count from the living room, so the player must be there, as after the
// constructor or openRoom.
void openWardrobe(Shopper& player) {
    player.walk(3);
    player.tap("Hguardaroba");
}

TEST(Clothes, TheLastModelOfEveryKindIsBoughtWithAGemAndTakenOffAtHome) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.shopEnding);
        Shopper player;
        player.sho().set(key::isCiclope, kind.oneEyed);
        player.browse(kind.menuButton);
        // Stepping back from the first model must stay on it, at frame 2, and not go round to the
        // last.
        player.tap("citta.cmdIndietro" + kind.shopEnding);
        EXPECT_EQ(player.petShows(kind.petPart), 2);
        // These are two taps more than needed: for a last model of 7, five lead there from 2, and
        // the other two must leave it there.
        for (int step = 0; step < kind.lastModel; ++step) {
            player.tap("citta.cmdAvanti" + kind.shopEnding);
        }
        EXPECT_EQ(player.label("txtPrezzo"), kind.lastPrice);
        // The second tap falls on a model already owned and must cost nothing, so 2 of the 3 gems
        // are left.
        player.tapIn("citta", {"Gem" + kind.shopEnding, "Gem" + kind.shopEnding});
        EXPECT_EQ(player.label("txtPrezzo"), "GOT IT!");

        player.restart();
        openRoom(player);
        EXPECT_EQ(player.sho().get(key::gemme), 2);
        EXPECT_EQ(player.petShows(kind.petPart), kind.lastModel);

        openWardrobe(player);
        // With one model owned, a step forward from the worn one reaches the empty choice, which
        // the wear button then puts on as frame 1.
        player.tapIn("guardaroba", {kind.menuButton, kind.wardrobeArrow});
        EXPECT_TRUE(player.sees("guardaroba._niente"));
        player.tap("guardaroba." + kind.wearButton);
        EXPECT_EQ(player.petShows(kind.petPart), 1);
        player.restart();
        EXPECT_EQ(player.sho().get(kind.worn), 1);
    }
}

TEST(Clothes, ATuftIsTuckedInOnlyWhileTheHatShows) {
    Shopper player;
    // Looks at the pet anew on each call, so the same lambda serves before and after every change.
    const auto tuftShows = [&] { return player.sees("Pomberl.corpo.pomberl.Contorno.linea"); };
    player.browse("cmdGotoCappelli");
    EXPECT_FALSE(tuftShows());
    player.key(KeyPress::Back);
    EXPECT_TRUE(tuftShows());

    // Back left the hats but not the shop, so the menu button can be tapped without browsing
    // again.
    player.tapIn("citta", {"cmdGotoCappelli", "cmdCompraCappello"});
    player.restart();
    openRoom(player);
    EXPECT_FALSE(tuftShows());
    player.walk(4);
    EXPECT_TRUE(tuftShows()) << "the hat comes off on the sofa";
}

TEST(ClothesShop, CoinsBuyOnlyWithThePriceAndTheLevel) {
    struct Case {
        int coins;
        int level;
        bool sold;
    };
    // The first shopper has exactly the price and the level; the others lack one coin or one
    // level.
    for (const Case& shopper : {Case{19, 5, true}, Case{18, 5, false}, Case{19, 4, false}}) {
        Shopper player;
        player.sho().set(key::soldi, shopper.coins);
        player.sho().set(key::level, shopper.level);
        player.browse("cmdGotoMaglie");
        EXPECT_EQ(player.label("txtLvl"), "LEVEL 5");
        EXPECT_EQ(player.buzzes("citta.cmdCompraMaglie"), !shopper.sold);
        player.wait(500ms);
        // A refusal leaves the price enlarged at this moment, while a sale leaves it at its normal
        // size.
        EXPECT_NEAR(player.clip("citta.txtPrezzo").scaleX(), shopper.sold ? 1 : 1.6, 0.1);

        player.key(KeyPress::Back);
        player.wait(2s);
        // Leaving the shirts takes off a model that was tried on but not bought.
        EXPECT_EQ(player.petShows("Maglie"), shopper.sold ? 2 : 1);
        EXPECT_EQ(player.sho().get(key::MagliePosseduti, 2), shopper.sold);
        EXPECT_EQ(player.sho().get(key::soldi), shopper.sold ? 0 : shopper.coins);
    }
}

TEST(ClothesShop, EachTintIsBoughtByItself) {
    Shopper player;
    player.sho().set(key::gemme, 0);
    player.browse("cmdGotoBaffi");
    EXPECT_TRUE(player.buzzes("citta.GemBaffi"));
    // The second purchase of the same tint is free. Stepping away and back then selects a tint not
    // yet owned, so the price shows again.
    player.tapIn("citta", {"cmdTintBaffi3", "cmdCompraBaffi", "cmdCompraBaffi", "cmdAvantiBaffi",
                           "cmdIndietroBaffi"});
    EXPECT_EQ(player.label("txtPrezzo"), "19 $");
    player.tap("citta.cmdTintBaffi3");
    EXPECT_EQ(player.label("txtPrezzo"), "GOT IT!");
    player.tapIn("citta", {"cmdTintBaffi2", "cmdCompraBaffi"});
    // Three taps on the buy button lead to two charges: 120 - 38 = 82.
    EXPECT_EQ(player.sho().get(key::soldi), 120 - 2 * 19);
    // Saved tints count from 0 and the buttons from 1, so button 2 is saved as 1.
    EXPECT_EQ(player.sho().get(key::tintaBaffi), 1);
}

TEST(Wardrobe, OffersOnlyWhatIsOwnedAndSavesOnlyWhatIsPutOn) {
    Shopper player;
    player.sho().set(key::occhialiPosseduti, 9, 1, true);
    player.sho().set(key::occhialiPosseduti, 9, 3, true);
    openWardrobe(player);
    // Model 9 is the single one owned, so stepping back from nothing goes round to it.
    player.tapIn("guardaroba", {"cmdGotoOcchiali", "cmdIndietroOcch"});
    EXPECT_EQ(player.petShows("occhiali"), 9);
    EXPECT_FALSE(player.sees("guardaroba.cmdTint1"));
    // Tint 4 is owned as slot 3, but leaving without the wear button must drop both model and
    // tint. The later visit therefore saves tint 1.
    player.tapIn("guardaroba", {"cmdTint4", "cmdIndietro"});
    EXPECT_EQ(player.petShows("occhiali"), 1);

    player.tapIn("guardaroba",
                 {"cmdGotoOcchiali", "cmdAvantiOcch", "cmdIndossa", "cmdChiudiGuardaroba"});
    EXPECT_EQ(player.sho().get(key::occhialeIndossato), 9);
    EXPECT_EQ(player.sho().get(key::tintaOcchiale), 1);
    EXPECT_TRUE(player.sees("Hguardaroba"));
}

TEST(LookChange, EachPotionStepsRoundItsChoicesAndKeepsTheLast) {
    struct Potion {
        int medicine;
        Key<int> look;
        std::string petPart;
        int choices;
    };
    for (const Potion& potion : {Potion{7, key::pmbColore, "braccioSX.braccio.Colore", 64},
                                 Potion{8, key::pmbColorePupilla, "occhioSX.pupilla", 9},
                                 Potion{9, key::pmbForma, "Contorno", 16}}) {
        SCOPED_TRACE(potion.medicine);
        Shopper player;
        // Medicine 1 is emptied and one potion put in stock, so that the drag picks up the potion.
        player.sho().set(key::medicinaQt, 1, 0);
        player.sho().set(key::medicinaQt, potion.medicine, 1);
        player.walk(2);
        player.drag("medicina", {260, 600});
        // Back from choice 1 goes round to the last and forward returns to 1, for instance 1, 64,
        // 1.
        player.tapIn("popMedicina", {"cmdIndietro", "cmdAvanti"});
        EXPECT_EQ(player.petShows(potion.petPart), 1);
        player.tap("popMedicina.cmdIndietro");
        EXPECT_EQ(player.petShows(potion.petPart), potion.choices);
        // While the pop-up is open, the background that walk swipes on must not respond.
        EXPECT_FALSE(player.spotOn("sfondo"));

        player.tap("popMedicina.cmdOk");
        EXPECT_FALSE(player.sees("popMedicina"));
        player.restart();
        EXPECT_EQ(player.sho().get(potion.look), potion.choices);
    }
}

} // namespace
} // namespace dudezaru
