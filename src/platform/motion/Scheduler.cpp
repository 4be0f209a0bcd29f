/*
 * Runs queued steps in order of due time, and in order of queueing among equals, because the map's
 * key is the pair of both. `advance` sets the clock to each step's time before running it.
 */
#include "platform/motion/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace dudezaru {
namespace {

/// On whole microseconds, so that 0.1 s and 0.2 s later is the same moment as 0.3 s later.
Millis onGrid(Millis time) {
    return Millis(std::round(time.count() * 1000) / 1000);
}

} // namespace

Scheduler::Ticket Scheduler::after(Millis wait, std::function<void()> step) {
    const Ticket ticket{onGrid(now_ + std::max(wait, Millis{})), ++queued_};
    steps_.emplace(ticket, std::move(step));
    return ticket;
}

void Scheduler::cancel(const Ticket& ticket) {
    steps_.erase(ticket);
}

std::optional<Millis> Scheduler::nextDue() const {
    return steps_.empty() ? std::nullopt : std::optional(steps_.begin()->first.first);
}

void Scheduler::advance(Millis span) {
    const Millis end = onGrid(now_ + span);
    while (!steps_.empty() && steps_.begin()->first.first <= end) {
        // The step leaves the map before it runs, so it may queue or cancel others. Whatever it
        // queues within the span still runs in this call.
        const auto due = steps_.extract(steps_.begin());
        moveTo(due.key().first);
        due.mapped()();
    }
    moveTo(end);
}

void Scheduler::moveTo(Millis time) {
    if (time > now_) {
        now_ = time;
        moved();
    }
}

} // namespace dudezaru
