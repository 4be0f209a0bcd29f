#pragma once

#include "city/CityPage.h"
#include "city/ClothesShop.h"
#include "city/Fish.h"
#include "city/LookChange.h"
#include "city/Market.h"
#include "city/Pharmacy.h"
#include "city/Wardrobe.h"

namespace dudezaru {

class Home;

/// Vumb City and the way through its pages, with the two things at home that use what it sells: the
/// wardrobe and the look-change popup. Made when the room opens; the pet lives on behind it.
class City {
public:
    City(const GameContext& game, Home& home);

    /// The menu's City button: closes the menu and shows the map.
    void fcmdCity();

private:
    void go(CityPage page);
    void layOutMap();
    void layOutLobby();
    /// One page back, for the bar's exit button and for any key.
    void back();
    void fcmdBackToCity();
    void fTornaDaPomberl();

    const GameContext& game_;
    Home& home_;
    Clip& citta_;
    Till till_;
    Fish fish_;
    Market market_;
    Pharmacy pharmacy_;
    ClothesShop clothesShop_;
    Wardrobe wardrobe_;
    LookChange lookChange_;

    bool guidaCittaVista_ = false;
    int soldiPrimaDiCitta_ = 0;
    int gemmePrimaDiCitta_ = 0;
    ScopedConnection anyKey_;
};

} // namespace dudezaru
