#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The popup that shows coins or gems coming and going. Amounts add up for as long as it runs, and
/// one spend among them makes the sign a minus.
class AmountPopup {
public:
    AmountPopup(const GameContext& game, Clip& popup);

    void show(int amount, bool spent);
    /// Stands over `spot` at its scale, or at the popup's own place when it is null.
    void standAt(Clip* spot);
    /// Under a panel the popup runs on unseen, as it does under a game.
    void setCovered(bool covered);

private:
    void showAmount();
    void fadeOut();

    const GameContext& game_;
    Clip& popup_;
    Point home_;
    double homeScale_;
    int somma_ = 0;
    bool sottrai_ = false;
    Delay continuaSoldi_;
};

} // namespace dudezaru
