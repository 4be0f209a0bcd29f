#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The bar at the top of the room: the six needs, and the button that slides the menu in and out.
class StatusBar {
public:
    explicit StatusBar(const GameContext& game);

    /// Shows the saved value of a need on its label and gauge.
    void showNeed(Key<double> need);
    /// The Menu button: opens the panel, or closes it.
    void fcmdShop();
    /// Takes the panel away at once, for what opens in its place.
    void hideMenu();

    /// The panel has come out (true) or gone (false).
    Signal<bool> menuShown;

private:
    void setPressed(bool pressed);
    void closeMenu();

    const GameContext& game_;
    Clip& barra_;
    Delay ripristinaSfnBarra_;
    ScopedConnection backKey_;
};

} // namespace dudezaru
