#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// Subscribes the device to the pushes for all players and to those for its own account.
class PushTopics {
public:
    explicit PushTopics(const GameContext& game);

private:
    void authorisationChangedHandlerPush();

    Push& push_;
    const SaveRecord& sho_;
    ScopedConnection authorisation_;
    ScopedConnection notices_;
};

} // namespace dudezaru
