#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// Stills the room while a mini-game runs. The room's features hear screen-wide touches through
/// this class and lend it their timers.
class Pause {
public:
    explicit Pause(const GameContext& game);

    /// Stops passing touches on and, with `ancheTimer`, stops the timers.
    void disattivaListner(bool ancheTimer = true);
    /// Passes touches on again and, with `ancheTimer`, starts every timer, whether or not it ran
    /// before.
    void attivaListner(bool ancheTimer = true);

    /// Stops and starts `timer` with the room from now on.
    void govern(Timer& timer);

    /// Touches anywhere on the screen, while the room listens.
    Signal<> pressed;
    Signal<> moved;
    Signal<> released;
    Signal<> timersStopped;
    Signal<> timersStarted;

private:
    Connection relay(Signal<>& from, const Signal<>& to);

    bool listening_ = true;
    ScopedConnection press_;
    ScopedConnection move_;
    ScopedConnection release_;
};

} // namespace dudezaru
