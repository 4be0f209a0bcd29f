/*
 * Sells food straight from the shelves: `layOut` wires goods and price tags to `compra`, which
 * checks the purse and then sells.
 */
#include "city/Market.h"

#include "city/Controls.h"
#include "city/Shelves.h"
#include "data/Catalogue.h"

namespace dudezaru {

Market::Market(const GameContext& game, Till& till)
    : game_(game), citta_(game.root["citta"]), till_(till), chef_(game, game.texts.sMARKET) {}

void Market::layOut() {
    chef_.attend(citta_["chef"]);
    stockShelves(citta_, NUMCIBO, [this](int food) { compra(food); });
    for (int food = 1; food <= NUMCIBO; ++food) {
        Clip& tag = citta_[numbered("prezzo", food)];
        tag["txt"].setText(std::to_string(game_.sho.get(key::ciboPr, food)) + "$");
        tag.onTap([this, food] { compra(food); });
    }
}

void Market::compra(int food) {
    game_.sounds.tap();
    const Price price{game_.sho.get(key::ciboPr, food)};
    if (!till_.affords(price)) {
        till_.warningNienteSoldi();
        return;
    }
    // Payment and delivery go to the till as one sale, so the food is added by the callback and
    // not beside it.
    till_.sell(price, [&] { till_.addToStock(key::ciboQt, food); });
}

} // namespace dudezaru
