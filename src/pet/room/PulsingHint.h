#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// A ring that shrinks and grows over something worth a tap.
class PulsingHint {
public:
    PulsingHint(const GameContext& game, std::string_view name);

    /// Starts the hint afresh, or takes it away.
    void setActive(bool active);

private:
    void pulse();

    Tweens& tweens_;
    Clip& hint_;
    bool growing_ = false;
    Delay effetto_;
};

} // namespace dudezaru
