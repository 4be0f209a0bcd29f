/*
 * Passes the stage's touches on to its own signals while one flag is set, and tells lent timers to
 * stop and start through two more signals.
 */
#include "pet/Pause.h"

namespace dudezaru {

Pause::Pause(const GameContext& game) {
    press_ = relay(game.stage.touch.pressed, pressed);
    move_ = relay(game.stage.touch.moved, moved);
    release_ = relay(game.stage.touch.released, released);
}

void Pause::disattivaListner(bool ancheTimer) {
    listening_ = false;
    if (ancheTimer) {
        timersStopped();
    }
}

void Pause::attivaListner(bool ancheTimer) {
    // A flag, not a count: one call ends the silence after several of `disattivaListner`.
    listening_ = true;
    if (ancheTimer) {
        timersStarted();
    }
}

void Pause::govern(Timer& timer) {
    timersStopped.connect([&timer] { timer.stop(); });
    timersStarted.connect([&timer] { timer.start(); });
}

Connection Pause::relay(Signal<>& from, const Signal<>& to) {
    return from.connect([this, &to] {
        if (listening_) {
            to();
        }
    });
}

} // namespace dudezaru
