#pragma once

#include "pet/needs/NeedRules.h"
#include "platform/Random.h"
#include "platform/services/Notifications.h"

#include <vector>

namespace dudezaru {

/// The calls of a pet left awake: one when a need drawn at random comes to 35, one after a day,
/// and one at once if a need is already below 30. `name` is the player's.
std::vector<Notification> remindersFor(const NeedLevels& needs, const std::string& name,
                                       Random& random);

} // namespace dudezaru
