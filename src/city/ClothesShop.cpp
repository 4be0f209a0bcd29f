/*
 * Lets the player leaf through one category at a time and buy the article that the pet is trying
 * on. The fitting changes the page and fires `pageEntered`, upon which `layOutBrowser` wires the
 * new controls and offers the first article. From then on the arrows, tints and purchases go
 * through `offer`, which keeps the pane, the pet, the price and the level in step. The article in
 * question is kept in the fitting alone, and the buy buttons read it from there.
 */
#include "city/ClothesShop.h"

#include "city/CityPage.h"
#include "city/Controls.h"

#include <algorithm>

namespace dudezaru {
namespace {

// Model 1 means wearing nothing, so browsing starts at 2.
constexpr int kFirstOnSale = kNoModel + 1;
constexpr Price kOneGem{1, Price::Unit::Gems};

struct BrowserNames {
    /// Ends the names of the arrows and of the two buy buttons.
    std::string_view ending;
    TintNames tints{};
};

// One row for each category, in the order of `categories()`, because `fitting_.row()` indexes
// both. The fourth row makes `cmdAvantimono`, `cmdCompramono` and, for the first tint,
// `cmdTint1mono`.
constexpr std::array<BrowserNames, kCategories> kBrowsers{{
    {"Occh", {"cmdTint"}},
    {"Baffi", {"cmdTintBaffi"}},
    {"Cappello"},
    {"mono", {"cmdTint", "mono"}},
    {"Maglie"},
    {"Giacche"},
    {"Accessori"},
}};

} // namespace

ClothesShop::ClothesShop(const GameContext& game, Till& till, Outfit& outfit, Rooms& rooms)
    : game_(game), citta_(game.root["citta"]), till_(till), rooms_(rooms),
      fitting_(game, outfit, citta_, CityPage::ClothesMenu) {
    fitting_.pageEntered.connect([this] { layOutBrowser(); });
}

void ClothesShop::layOutMenu() {
    lift(game_, citta_, {"bacheca"});
    fitting_.layOutMenu();
}

void ClothesShop::layOutBrowser() {
    const BrowserNames& names = kBrowsers.at(fitting_.row());
    const std::string ending(names.ending);
    const std::string coinButton = "cmdCompra" + ending;
    const std::string gemButton = "Gem" + ending;
    lift(
        game_, citta_,
        {"vetrina", fitting_.category().item, "txtPrezzo", "txtLvl", coinButton, gemButton, "_OR"});
    if (citta_.shows(CityPage::Shirts)) {
        lift(game_, citta_, {"et1", "et2", "et3"});
    }
    rooms_.enter(Room::Fitting);

    citta_["cmdAvanti" + ending].onTap([this] { next(); });
    citta_["cmdIndietro" + ending].onTap([this] { previous(); });
    citta_[coinButton].onTap([this] { buyWithCoins(); });
    citta_[gemButton].onTap([this] { buyWithGem(); });
    fitting_.layOutTints(names.tints, [this](int tint) { pickTint(tint); });
    offer({kFirstOnSale});
    citta_[fitting_.category().item].preload(kFirstOnSale + 1);
}

// Stops at the last model instead of going round. The tint is left out, so it falls back to 0 with
// the change of model.
void ClothesShop::next() {
    game_.sounds.tap();
    offer({std::min(fitting_.shown().model + 1, fitting_.category().models())});
}

void ClothesShop::previous() {
    if (fitting_.shown().model > kFirstOnSale) {
        game_.sounds.tap();
        offer({fitting_.shown().model - 1});
    }
}

void ClothesShop::pickTint(int tint) {
    game_.sounds.tap();
    offer({fitting_.shown().model, tint});
}

// Ownership is looked up for the very tint on show: a model owned in tint 0 still has a price in
// tint 1. Price and level go by model alone.
void ClothesShop::offer(Article article) {
    const Category& kind = fitting_.category();
    const SaveRecord& sho = game_.sho;
    fitting_.tryOn(article);
    citta_["txtPrezzo.txt"].setText(
        kind.owns(sho, article) ? "GOT IT!"
                                : std::to_string(sho.get(kind.prices(), article.model)) + " $");
    citta_["txtLvl.txt"].setText("LEVEL " + std::to_string(sho.get(kind.levels(), article.model)));
}

// Enough coins are not sufficient: the player's level must also reach the model's. Falling short
// of either ends in the same warning.
void ClothesShop::buyWithCoins() {
    const Category& kind = fitting_.category();
    const int model = fitting_.shown().model;
    if (!kind.tinted()) {
        game_.sounds.tap();
    }
    const Price price{game_.sho.get(kind.prices(), model)};
    if (till_.affords(price) && game_.sho.get(key::level) >= game_.sho.get(kind.levels(), model)) {
        buy(price);
    } else {
        till_.warningNienteSoldi();
    }
}

// The level is not looked at here; a gem buys the article at any level.
void ClothesShop::buyWithGem() {
    if (till_.affords(kOneGem)) {
        buy(kOneGem);
    } else {
        till_.warningNienteGemme();
    }
}

void ClothesShop::buy(Price price) {
    const Category& kind = fitting_.category();
    const Article article = fitting_.shown();
    // Leaves before the till is asked, so an article is not paid for twice.
    if (kind.owns(game_.sho, article)) {
        return;
    }
    till_.sell(price, [&] {
        kind.give(game_.sho, article);
        // Saved as worn, not just tried on, so that going back to the saved outfit keeps it.
        setWorn(game_.sho, kind.garment, article.model, article.tint);
    });
    // Offered again so that the price gives way to the mark of ownership.
    offer(article);
}

} // namespace dudezaru
