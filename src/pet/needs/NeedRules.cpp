/*
 * Works out how the needs change with time, on plain values without touching the record. While the
 * game runs, afterTick() takes small steps; after an absence, afterTimeAway() charges all the
 * ticks at once, under different lower and upper limits.
 */
#include "pet/needs/NeedRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dudezaru {
namespace {

/// A tick leaves a need alone once it is down to 1.
void drain(double& need, double loss) {
    // A need of 1.005 can still lose 0.008 and then stays at 0.997.
    if (need > 1) {
        need -= loss;
    }
}

/// Time away takes its whole loss, and whatever is left below 1.
void deplete(double& need, double loss) {
    need = need - loss < 1 ? 0 : need - loss;
}

} // namespace

NeedLevels afterTick(NeedLevels needs, bool asleep) {
    // Sleep slows the loss of happiness, hygiene and health to a tenth; satiety and energy drain
    // at the full rate.
    const double rest = asleep ? 10 : 1;
    drain(needs.fame, RIDFAME);
    drain(needs.felicita, RIDFELICITA / rest);
    drain(needs.energia, RIDENERGIA);
    drain(needs.igiene, RIDIGIENE / rest);

    if (needs.bagno < 99 && (!asleep || needs.salute > 1)) {
        needs.bagno += asleep ? AGGBAGNO / 5 : AGGBAGNO;
    }
    const bool overFedOrDirty = needs.fame > 100 || needs.igiene <= 25;
    drain(needs.salute, RIDSALUTE * (overFedOrDirty ? 10 : 1) / rest);
    return needs;
}

NeedLevels afterTimeAway(NeedLevels needs, double ticks, bool asleep) {
    // An hour asleep is 600 ticks, counted as 60: satiety loses 0.008 * 60 = 0.48. Energy gains by
    // the uncounted ticks.
    const double counted = asleep ? ticks / 10 : ticks;
    deplete(needs.fame, RIDFAME * counted);
    deplete(needs.felicita, RIDFELICITA * counted);
    if (asleep) {
        needs.energia = std::min(needs.energia + 0.7 * ticks, 100.0);
    } else {
        deplete(needs.energia, RIDENERGIA * counted);
    }
    deplete(needs.igiene, RIDIGIENE * counted);
    deplete(needs.salute, RIDSALUTE * counted);
    needs.bagno = std::min(needs.bagno + AGGBAGNO * counted * (asleep ? 2 : 1), 90.0);
    return needs;
}

double ticksAway(double leftAt, double now) {
    constexpr double kMinute = 60'000;
    // An absence of 150 seconds gives 2 minutes, so 20 ticks. A clock set back gives a negative
    // number, raised to 1.
    const int minutes = wholePart((now - leftAt) / kMinute);
    return 10.0 * std::max(minutes, 1);
}

int wholePart(double value) {
    using Limits = std::numeric_limits<int>;
    // A NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace dudezaru
