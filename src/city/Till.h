#pragma once

#include "pet/figure/Mouth.h"
#include "pet/needs/Wallet.h"

namespace dudezaru {

struct Price {
    enum class Unit { Coins, Gems };

    int amount;
    Unit unit = Unit::Coins;
};

/// Where the shops take payment: it keeps the city bar's counters and says when funds are short.
class Till {
public:
    Till(const GameContext& game, Wallet& wallet, Progress& progress, Mouth& mouth);

    bool affords(Price price) const;
    /// Runs `handOver` and takes a price that the player affords. The goods and the payment reach
    /// the store in one flush.
    void sell(Price price, const std::function<void()>& handOver);
    /// Adds one unit to a list of food or medicine stock.
    void addToStock(ListKey<int> stock, int item);

    /// Shows the coins and gems of the record on the city bar.
    void updateSoldi();
    /// A buzz and a wince. The first pulses a browser's level and price, the second the gem
    /// counter.
    void warningNienteSoldi();
    void warningNienteGemme();

private:
    void warn(std::initializer_list<std::string_view> pulsed);

    const GameContext& game_;
    Clip& citta_;
    Wallet& wallet_;
    Progress& progress_;
    Mouth& mouth_;
};

} // namespace dudezaru
