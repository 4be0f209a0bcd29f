#pragma once

#include "city/Shopkeeper.h"
#include "city/Till.h"

namespace dudezaru {

/// The pharmacy: a tap on a medicine opens the panel that describes and sells it.
class Pharmacy {
public:
    Pharmacy(const GameContext& game, Till& till, Progress& progress);

    /// Sets up the page, which the city has just entered.
    void layOut();

private:
    void visualizzaDettagli(int medicine);
    void step(int by);
    void describe(int medicine);
    void fcmdCompraMedicina();
    Price priceOf(int medicine) const;
    Clip& panel() const { return citta_["dettagliMedicina"]; }

    const GameContext& game_;
    Clip& citta_;
    Till& till_;
    Progress& progress_;
    Shopkeeper dottoressa_;
};

} // namespace dudezaru
