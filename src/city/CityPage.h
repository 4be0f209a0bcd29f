#pragma once

namespace dudezaru {

/// The frames of the city clip `citta`.
enum class CityPage {
    Map = 1,
    Market,
    Pharmacy,
    Lobby,
    ClothesMenu,
    // The item browsers.
    Glasses,
    Moustaches,
    Hats,
    Monocles,
    Shirts,
    Jackets,
    Accessories,
};

} // namespace dudezaru
