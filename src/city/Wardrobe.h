#pragma once

#include "city/Fitting.h"
#include "pet/needs/Wallet.h"

namespace dudezaru {

/// The bedroom's wardrobe, where the player dresses the pet in clothes already owned.
class Wardrobe {
public:
    Wardrobe(const GameContext& game, Outfit& outfit, Wallet& wallet);

private:
    void fHguardaroba();
    void fcmdChiudiGuardaroba();
    void showHints(bool shown);
    void layOutMenu();
    void layOutPage();
    void walk(int steps);
    void present(Article article);
    void pickTint(int tint);
    void fcmdIndossa();
    void fcmdIndietro();

    const GameContext& game_;
    Clip& guardaroba_;
    Outfit& outfit_;
    Wallet& wallet_;
    Fitting fitting_;
};

} // namespace dudezaru
