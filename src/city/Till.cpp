/*
 * Checks a price against the coins or gems in the store, hands over the goods, charges the wallet
 * and refreshes the two counters. sell() does not look at the balance itself, so affords() has to
 * be asked first; the two warnings are for when it says no.
 */
#include "city/Till.h"

#include <algorithm>
#include <limits>

namespace dudezaru {
namespace {

constexpr double kTrustPerPurchase = 0.1;
constexpr double kPulseScale = 1.6;

} // namespace

Till::Till(const GameContext& game, Wallet& wallet, Progress& progress, Mouth& mouth)
    : game_(game), citta_(game.root["citta"]), wallet_(wallet), progress_(progress), mouth_(mouth) {
}

bool Till::affords(Price price) const {
    return game_.sho.get(price.unit == Price::Unit::Coins ? key::soldi : key::gemme) >=
           price.amount;
}

void Till::sell(Price price, const std::function<void()>& handOver) {
    const Store::Batch oneFlush(game_.sho);
    handOver();
    progress_.aggiungiFiducia(kTrustPerPurchase);
    if (price.unit == Price::Unit::Coins) {
        wallet_.sottraiSoldi(price.amount);
    } else {
        wallet_.sottraiGemme(price.amount);
    }
    // Comes after the charge, since it reads the balance back from the store.
    updateSoldi();
}

void Till::addToStock(ListKey<int> stock, int item) {
    // What has never been owned stands at -1.
    const int held = std::clamp(game_.sho.get(stock, item), 0, std::numeric_limits<int>::max() - 1);
    // A never owned item goes from -1 to 0 and then to 1. The upper bound leaves room for the
    // addition, so a full count stays at the maximum.
    game_.sho.set(stock, item, held + 1);
}

void Till::updateSoldi() {
    citta_["barraCitta.txtSoldi.txt"].setText(std::to_string(game_.sho.get(key::soldi)));
    citta_["barraCitta.txtGemme.txt"].setText(std::to_string(game_.sho.get(key::gemme)));
}

void Till::warningNienteSoldi() {
    warn({"txtLvl", "txtPrezzo"});
}

void Till::warningNienteGemme() {
    warn({"barraCitta.txtGemme"});
}

void Till::warn(std::initializer_list<std::string_view> pulsed) {
    game_.sounds.effect("_buzz");
    mouth_.showPain();
    for (const std::string_view path : pulsed) {
        // A path that finds no clip is skipped.
        if (Clip* text = citta_.find(path)) {
            game_.tweens.chain(
                *text, Prop::Scale,
                {{kPulseScale, 500ms}, {1, 500ms}, {kPulseScale, 500ms}, {1, 500ms}});
        }
    }
}

} // namespace dudezaru
