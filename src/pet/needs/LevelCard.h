#pragma once

#include "pet/room/Covers.h"
#include "state/GameContext.h"

namespace dudezaru {

/// The card `popUpLevel`, which fades in with the new level at each level-up and stays until the
/// player closes it. While it shows, the coin and gem popups go under it, for on most pages they
/// stand where it lies.
class LevelCard {
public:
    LevelCard(const GameContext& game, Covers& covers);

    void show(int level);
    void close();

    /// The button that shares the news, which the online side wires.
    Clip& shareButton() { return card_["cmdShareLevel"]; }

private:
    const GameContext& game_;
    Clip& card_;
    Covers::Cover cover_;
};

} // namespace dudezaru
