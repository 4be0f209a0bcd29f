#pragma once

#include "pet/figure/Pet.h"

namespace dudezaru {

/// The pet's interest in a finger anywhere on the screen: it looks, reaches and sometimes gasps.
class Attention {
public:
    Attention(const GameContext& game, Pet& pet, Pause& pause);

private:
    void onPress();
    void onMove();
    void onRelease();
    /// In the body's coordinates.
    Point finger() const;

    const GameContext& game_;
    Pet& pet_;
};

} // namespace dudezaru
