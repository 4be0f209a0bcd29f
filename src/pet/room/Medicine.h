#pragma once

#include "pet/needs/Illness.h"
#include "pet/room/Feeding.h"

#include <list>

namespace dudezaru {

/// What a potion lets the player change: the pages of the look-change popup.
enum class Look { Pupils = 1, Shape, Colour };

/// The bathroom: medicine carried to the pet's mouth heals it or changes its looks.
class Medicine {
public:
    Medicine(const GameContext& game, Pet& pet, Needs& needs, Progress& progress, Illness& illness,
             Feeding& feeding, Rooms& rooms, Pause& pause, const Signal<>& cloudCheck);

    Signal<Look> lookChangeWanted;

private:
    void fLasciaMedicina();
    void take(int medicine);
    void startSlowCure();
    void recover();
    void reward();

    const GameContext& game_;
    Pet& pet_;
    Needs& needs_;
    Progress& progress_;
    Illness& illness_;
    Feeding& feeding_;
    const Signal<>& cloudCheck_;
    CareItem medicina_;
    StockSelector selector_;
    /// One timer a dose, the latest last. Only that one is paused, and stopped at full health.
    std::list<Timer> slowCures_;
};

} // namespace dudezaru
