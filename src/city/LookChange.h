#pragma once

#include "pet/needs/Wallet.h"
#include "pet/room/Medicine.h"

namespace dudezaru {

/// The popup that follows a colour, eye or shape potion. Each step shows on the pet at once, and OK
/// is the only way out.
class LookChange {
public:
    LookChange(const GameContext& game, Figure& figure, Progress& progress, Wallet& wallet,
               const Signal<>& cloudCheck);

    /// Opens on the pet's present look.
    void open(Look look);

private:
    void step(int steps);
    void fcmdOk();
    void takePreview();

    const GameContext& game_;
    Clip& popMedicina_;
    Figure& figure_;
    Progress& progress_;
    Wallet& wallet_;
    const Signal<>& cloudCheck_;
};

} // namespace dudezaru
