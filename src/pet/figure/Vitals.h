#pragma once

#include "pet/figure/Pet.h"

namespace dudezaru {

/// Blinking, yawning, breathing and snoring.
class Vitals {
public:
    Vitals(const GameContext& game, Pet& pet, Pause& pause);

    void showSleepingFace();

private:
    void blink();
    void yawn();
    void breathe();

    const GameContext& game_;
    Pet& pet_;
    /// The face is lifted: the next breath goes out.
    bool ispiro_ = false;
    Timer timerBattito_;
    Timer timerSbadiglio_;
    Timer timerRespiro_;
};

} // namespace dudezaru
