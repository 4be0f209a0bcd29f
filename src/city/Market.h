#pragma once

#include "city/Shopkeeper.h"
#include "city/Till.h"

namespace dudezaru {

/// The market: each tap on a food or on its price buys one unit.
class Market {
public:
    Market(const GameContext& game, Till& till);

    /// Sets up the page, which the city has just entered.
    void layOut();

private:
    void compra(int food);

    const GameContext& game_;
    Clip& citta_;
    Till& till_;
    Shopkeeper chef_;
};

} // namespace dudezaru
