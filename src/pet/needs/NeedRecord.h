#pragma once

#include "pet/needs/NeedRules.h"
#include "state/SaveRecord.h"

#include <array>

namespace dudezaru {

/// Where a need is kept in the record, and in `NeedLevels`.
struct SavedNeed {
    Key<double> key;
    double NeedLevels::*level;
};

inline constexpr auto kNeeds = std::to_array<SavedNeed>({
    {key::fame, &NeedLevels::fame},
    {key::felicita, &NeedLevels::felicita},
    {key::energia, &NeedLevels::energia},
    {key::salute, &NeedLevels::salute},
    {key::igiene, &NeedLevels::igiene},
    {key::bagno, &NeedLevels::bagno},
});

NeedLevels readNeeds(const SaveRecord& sho);
/// Does not flush.
void writeNeeds(SaveRecord& sho, const NeedLevels& needs);

/// Applies the time from the last exit until `now` (milliseconds since 1970) to the needs, and
/// flushes.
void applyTimeAway(SaveRecord& sho, double now);

} // namespace dudezaru
