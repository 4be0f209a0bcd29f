#include "platform/motion/Delay.h"

#include <algorithm>
#include <utility>

namespace dudezaru {

void Delay::once(Millis wait, std::function<void()> step) {
    cancel();
    ticket_ = scheduler_.after(wait, [this, step = std::move(step)] {
        ticket_.reset();
        step();
    });
}

void Delay::every(Millis period, std::function<void()> step) {
    // A period of nothing would hold the clock still for ever.
    once(std::max<Millis>(period, 1ms), [this, period, step = std::move(step)] {
        every(period, step);
        step();
    });
}

void Delay::cancel() {
    if (ticket_) {
        scheduler_.cancel(*std::exchange(ticket_, std::nullopt));
    }
}

} // namespace dudezaru
