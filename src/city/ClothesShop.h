#pragma once

#include "city/Fitting.h"
#include "city/Till.h"
#include "pet/room/Rooms.h"

namespace dudezaru {

/// The clothes menu and the item browsers of the general store. An article costs its price, from
/// its minimum level on, or one gem at any level, and is worn at once.
class ClothesShop {
public:
    ClothesShop(const GameContext& game, Till& till, Outfit& outfit, Rooms& rooms);

    /// Sets up the menu, which the city has just entered.
    void layOutMenu();

private:
    void layOutBrowser();
    void next();
    void previous();
    void pickTint(int tint);
    void offer(Article article);
    void buyWithCoins();
    void buyWithGem();
    void buy(Price price);

    const GameContext& game_;
    Clip& citta_;
    Till& till_;
    Rooms& rooms_;
    Fitting fitting_;
};

} // namespace dudezaru
