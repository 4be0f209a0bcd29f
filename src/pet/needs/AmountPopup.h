#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The popup that shows coins or gems coming and going. For as long as it runs it shows how far
/// they have moved the balance, with the sign of that change: a spend and a greater gain show a
/// plus, and a run of spends alone their sum with a minus. The coins' doubling badge shows with a
/// gain only.
class AmountPopup {
public:
    AmountPopup(const GameContext& game, Clip& popup);

    /// `amount` came in, or went out when `spent`.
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
    /// The change of the balance over this run, between -INT_MAX and INT_MAX.
    int somma_ = 0;
    /// Whether a spend is among the run's amounts, so that a change of 0 is no gain.
    bool spent_ = false;
    Delay continuaSoldi_;
};

} // namespace dudezaru
