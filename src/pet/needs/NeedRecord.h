#pragma once

#include "pet/needs/NeedRules.h"
#include "state/SaveRecord.h"

namespace dudezaru {

NeedLevels readNeeds(const SaveRecord& sho);
/// Does not flush.
void writeNeeds(SaveRecord& sho, const NeedLevels& needs);

/// Applies the time from the last exit until `now` (milliseconds since 1970) to the needs, and
/// flushes.
void applyTimeAway(SaveRecord& sho, double now);

} // namespace dudezaru
