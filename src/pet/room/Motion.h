#pragma once

#include "pet/room/Sleep.h"
#include "pet/room/Tutorial.h"

namespace dudezaru {

/// What the pet feels when the device moves: a hard shake hurts and wakes it, gentle rocking lulls
/// it to sleep.
class Motion {
public:
    Motion(const GameContext& game, Pet& pet, Progress& progress, Rooms& rooms, Sleep& sleep,
           Tutorial& tutorial);

private:
    void onAccUpdate(Acceleration reading);
    void shakeIt();
    void wobble();
    void staCullando();
    void doze();

    const GameContext& game_;
    Pet& pet_;
    Progress& progress_;
    Rooms& rooms_;
    Sleep& sleep_;
    Tutorial& tutorial_;
    Millis lastShake_{};
    Millis lastCulla_{};
    /// Rocks in a row.
    int nCullate_ = 0;
    Delay isShaking_;
    Delay resetCullate_;
    Delay resetOcchioCullando_;
    ScopedConnection readings_;
};

} // namespace dudezaru
