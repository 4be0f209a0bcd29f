/*
 * Counts the ticks of a repeating `Delay` and ends it when the repeats are used up.
 */
#include "platform/motion/Timer.h"

namespace dudezaru {

Timer::Timer(Scheduler& scheduler, Millis delay, std::function<void()> tick, int repeats)
    : wait_(scheduler), delay_(delay), tick_(std::move(tick)), repeats_(repeats) {}

void Timer::start() {
    if (!running()) {
        arm();
    }
}

void Timer::stop() {
    wait_.cancel();
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::setDelay(Millis delay) {
    delay_ = delay;
    if (running()) {
        arm();
    }
}

void Timer::arm() {
    wait_.every(delay_, [this] { fire(); });
}

void Timer::fire() {
    ++count_;
    // Stopping comes before the tick, so the last tick already sees `running()` as false and may
    // start the timer again without being undone here.
    if (repeats_ != kEndless && count_ >= repeats_) {
        stop();
    }
    if (tick_) {
        tick_();
    }
}

} // namespace dudezaru
