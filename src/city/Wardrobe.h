#pragma once

#include "city/Fitting.h"

namespace dudezaru {

/// The bedroom's wardrobe, where the player dresses the pet in clothes already owned.
class Wardrobe {
public:
    Wardrobe(const GameContext& game, Outfit& outfit);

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
    Fitting fitting_;
};

} // namespace dudezaru
