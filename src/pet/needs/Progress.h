#pragma once

#include "pet/needs/LevelCard.h"

namespace dudezaru {

/// Experience, level and trust. Nothing here flushes the record.
class Progress {
public:
    Progress(const GameContext& game, Covers& covers, const Signal<>& cloudCheck);

    /// Counts up to sixfold at low levels. Each full 100 is a level.
    void aggiungiXp(double amount);
    /// Trust above 100 no longer changes.
    void aggiungiFiducia(double amount);

    /// Fires once for a gain that raises the level, however far.
    Signal<> levelGained;

    /// Shown at each level-up.
    LevelCard card;

private:
    void MostraPopUpLevel();
    void showLevel();
    void showXp();
    void showTrust();

    const GameContext& game_;
    const Signal<>& cloudCheck_;
};

} // namespace dudezaru
