#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The market's chef or the pharmacy's doctor. On the first visit of a run they come in and greet
/// the player; one tap makes them speak and the next sends them away.
class Shopkeeper {
public:
    Shopkeeper(const GameContext& game, std::string_view greeting);

    /// Takes up the figure of a page that has just been entered.
    void attend(Clip& figure);

private:
    void tapped(Clip& figure);
    void speak(Clip& figure) const;

    const GameContext& game_;
    std::string_view greeting_;
    bool comparso_ = false;
};

} // namespace dudezaru
