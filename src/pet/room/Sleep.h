#pragma once

#include "pet/figure/Vitals.h"
#include "pet/needs/Needs.h"

namespace dudezaru {

/// The lamp, the darkness and the sleep that comes with it. A sleeping pet regains energy, and
/// never wakes by itself.
class Sleep {
public:
    Sleep(const GameContext& game, Pet& pet, Needs& needs, Vitals& vitals);

    /// What a tap on the lamp does: the room darkens and the pet falls asleep, or the reverse.
    void toggleLamp();
    bool dark() const;

    /// Shuts the eyes at once. A pet with the second illness only winces.
    void iniziaADormire();
    void stopDormire();
    /// Carries on the sleep in which the pet was left.
    void resume();

private:
    const GameContext& game_;
    Pet& pet_;
    Vitals& vitals_;
    Clip& lampada_;
    Clip& luce_;
    Timer timerRecuperaEnergie_;
};

} // namespace dudezaru
