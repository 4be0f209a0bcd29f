#pragma once

#include "state/BuildSettings.h"
#include "state/GameContext.h"

namespace dudezaru {

/// The games page of the TV: one page for each game, then the promotions that have an address.
class Launcher {
public:
    /// The frames of the launcher.
    enum class Page { Mole = 1, Lights, Flying, Car, FirstPromotion, SecondPromotion };

    Launcher(const GameContext& game, const BuildSettings& settings);

    Signal<Page> pageShown;
    /// Play was tapped on the page of a game.
    Signal<Page> gameChosen;
    /// Play was tapped on a promotion. The address is empty if this device has no such store page.
    Signal<const std::string&> promotionChosen;

private:
    struct Offer {
        Page page;
        std::string address{};
    };

    void turnTo(Clip& launcher, std::size_t index);
    void fcmdPlay() const;

    std::vector<Offer> offers_{{Page::Mole}, {Page::Lights}, {Page::Flying}, {Page::Car}};
    std::size_t shown_ = 0;
};

} // namespace dudezaru
