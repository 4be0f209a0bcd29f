#pragma once

#include "platform/motion/Scheduler.h"

namespace dudezaru {

/// Holds at most one pending step: arming it cancels the one before. Ends with its owner.
class Delay {
public:
    explicit Delay(Scheduler& scheduler) : scheduler_(scheduler) {}
    Delay(const Delay&) = delete;
    Delay& operator=(const Delay&) = delete;
    ~Delay() { cancel(); }

    void once(Millis wait, std::function<void()> step);
    /// Repeats until cancelled. With `kDisplayFrame` it is a call on every displayed frame.
    void every(Millis period, std::function<void()> step);
    void cancel();
    bool pending() const { return ticket_.has_value(); }

private:
    Scheduler& scheduler_;
    std::optional<Scheduler::Ticket> ticket_;
};

} // namespace dudezaru
