#include "pet/needs/NeedRecord.h"

namespace dudezaru {

NeedLevels readNeeds(const SaveRecord& sho) {
    NeedLevels needs;
    for (const auto& [key, level] : kNeeds) {
        needs.*level = sho.get(key);
    }
    return needs;
}

void writeNeeds(SaveRecord& sho, const NeedLevels& needs) {
    for (const auto& [key, level] : kNeeds) {
        sho.set(key, needs.*level);
    }
}

void applyTimeAway(SaveRecord& sho, double now) {
    // A missing or unreadable exit time reads as now, and so counts as the shortest absence.
    const double leftAt = sho.get(Key<double>{key::stTime.name, now});
    writeNeeds(sho, afterTimeAway(readNeeds(sho), ticksAway(leftAt, now), sho.get(key::dormendo)));
    sho.flush();
}

} // namespace dudezaru
