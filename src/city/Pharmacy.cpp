/*
 * Sells medicines through a details panel, whose frame number is the medicine on show. A tap on a
 * shelf fills the panel and drops it in; the arrows fill it anew, and the buy button reads the
 * frame to know what to sell. Since no member keeps the choice, whatever changes the panel's frame
 * changes what is bought.
 */
#include "city/Pharmacy.h"

#include "city/Controls.h"
#include "city/Shelves.h"
#include "data/Catalogue.h"

namespace dudezaru {
namespace {

enum class BuyLook { Coins = 1, Gems };

constexpr double kXpPerMedicine = 0.1;

} // namespace

Pharmacy::Pharmacy(const GameContext& game, Till& till, Progress& progress)
    : game_(game), citta_(game.root["citta"]), till_(till), progress_(progress),
      dottoressa_(game, game.texts.sFARMACIA) {}

void Pharmacy::layOut() {
    dottoressa_.attend(citta_["dottoressa"]);
    stockShelves(citta_, NUMMEDICINE, [this](int medicine) { visualizzaDettagli(medicine); });
    panel().preload(1, 1);
    panel()["cmdAvanti"].onTap([this] { step(1); });
    panel()["cmdIndietro"].onTap([this] { step(-1); });
    panel()["cmdCompraMedicina"].onTap([this] { fcmdCompraMedicina(); });
    panel()["cmdChiudiDesc"].onTap([this] { panel().hide(); });
}

void Pharmacy::visualizzaDettagli(int medicine) {
    game_.sounds.tap();
    describe(medicine);
    dropIn(game_, panel());
}

// Has no range check of its own: `describe` hides the arrow that would lead past the first or last
// medicine.
void Pharmacy::step(int by) {
    game_.sounds.tap();
    describe(panel().frame() + by);
}

void Pharmacy::describe(int medicine) {
    Clip& details = panel();
    // The texts are looked up by the medicine's own number, from 1, not by the number less one.
    const auto index = static_cast<std::size_t>(medicine);
    details.gotoAndStop(medicine);
    details["medicina"].gotoAndStop(medicine);
    details["txtTitolo.txt"].setText(std::string(game_.texts.sMEDICINATITOLO.at(index)));
    details["txtDescr.txtDescr"].setText(std::string(game_.texts.sMEDICINA.at(index)));

    // The blanks of a gem price leave room for the button's gem, which covers the full stop.
    const Price price = priceOf(medicine);
    const bool coins = price.unit == Price::Unit::Coins;
    details["cmdCompraMedicina"].gotoAndStop(coins ? BuyLook::Coins : BuyLook::Gems);
    details["txtPrezzo.txt"].setText(std::to_string(price.amount) + (coins ? " $" : "    ."));

    details["cmdIndietro"].setVisible(medicine > 1);
    details["cmdAvanti"].setVisible(medicine < NUMMEDICINE);
}

void Pharmacy::fcmdCompraMedicina() {
    game_.sounds.tap();
    const int medicine = panel().frame();
    const Price price = priceOf(medicine);
    if (!till_.affords(price)) {
        till_.warningNienteSoldi();
        return;
    }
    till_.sell(price, [&] {
        till_.addToStock(key::medicinaQt, medicine);
        progress_.aggiungiXp(kXpPerMedicine);
    });
    // One purchase closes the panel; a refused one leaves it open.
    panel().hide();
}

// The sign of the listed price carries the currency: 50 means 50 coins, -3 means 3 gems. The
// result is never negative for such entries, so the till and the label can use the amount as it
// is.
Price Pharmacy::priceOf(int medicine) const {
    const int listed = game_.sho.get(key::medicinaPr, medicine);
    return listed > 0 ? Price{listed} : Price{-listed, Price::Unit::Gems};
}

} // namespace dudezaru
