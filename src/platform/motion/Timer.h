#pragma once

#include "platform/motion/Delay.h"

namespace dudezaru {

/// A timer with a delay and a repeat count. It is made stopped, and ends with its owner.
class Timer {
public:
    static constexpr int kEndless = 0;
    static constexpr int kOnce = 1;

    Timer(Scheduler& scheduler, Millis delay, std::function<void()> tick, int repeats = kEndless);

    /// Waits a full delay; does nothing while running. A timer that has used up its repeats fires
    /// once more.
    void start();
    /// Keeps the delay and the count.
    void stop();
    /// Stops and sets the count to 0.
    void reset();
    /// `reset`, then `start`.
    void restart();
    /// A running timer begins its wait anew, also when this is called from its own tick.
    void setDelay(Millis delay);

    Millis delay() const { return delay_; }
    bool running() const { return wait_.pending(); }
    int count() const { return count_; }

private:
    void arm();
    void fire();

    Delay wait_;
    Millis delay_;
    std::function<void()> tick_;
    int repeats_;
    int count_ = 0;
};

} // namespace dudezaru
