#pragma once

#include "platform/Signal.h"
#include "platform/motion/Time.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace dudezaru {

/// The game's clock and its queue of steps. Steps run one at a time, each with the clock at its
/// own due time, however late the machine comes to it. The clock stands still in the background.
class Scheduler {
public:
    /// Names a queued step.
    using Ticket = std::pair<Millis, std::uint64_t>;

    /// Time since the start of the app.
    Millis now() const { return now_; }

    /// Queues a step that nobody needs to cancel; `Delay` and `Timer` are for all others.
    Ticket after(Millis wait, std::function<void()> step);
    void cancel(const Ticket& ticket);

    std::optional<Millis> nextDue() const;
    /// Moves the clock on, running every step that comes due.
    void advance(Millis span);

    /// Fires whenever the clock has moved, before the step that is due.
    Signal<> moved;

private:
    void moveTo(Millis time);

    Millis now_{};
    std::uint64_t queued_ = 0;
    std::map<Ticket, std::function<void()>> steps_;
};

} // namespace dudezaru
