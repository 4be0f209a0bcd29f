#pragma once

#include "pet/figure/Pet.h"
#include "pet/needs/Needs.h"

namespace dudezaru {

/// A finger on the pet: moving, it strokes; still, it punches.
class Stroking {
public:
    Stroking(const GameContext& game, Pet& pet, Needs& needs, Pause& pause);

    /// Fires at each move that the pet enjoys.
    Signal<> stroked;

private:
    void listenOn(Clip& area);
    bool receptive() const { return !pet_.asleep() && !pet_.mouth.eating(); }
    void fCarezzePugno();
    void fControlloPugno();
    void fCarezze();
    void laugh();
    void grumble();
    void calmDown();

    const GameContext& game_;
    Pet& pet_;
    Needs& needs_;
    /// Pressed, and not moved since.
    bool pugno_ = false;
    /// Stroked since the finger was last lifted from the pet.
    bool ditoSuPmb_ = false;
    Delay controlloPugno_;
    Timer timerRipristinaCarezze_;
};

} // namespace dudezaru
