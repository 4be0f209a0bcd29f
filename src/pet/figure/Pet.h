#pragma once

#include "pet/figure/Arms.h"
#include "pet/figure/Mood.h"
#include "pet/figure/Outfit.h"

namespace dudezaru {

/// The creature's parts, which its behaviours and the care actions move.
class Pet {
public:
    Pet(const GameContext& game, Pause& pause);

    bool asleep() const { return sho_.get(key::dormendo); }

    Activity doing;
    Figure figure;
    Speech speech;
    Eyes eyes;
    Mouth mouth;
    Tears tears;
    Mood mood;
    Arms arms;
    Outfit outfit;

private:
    const SaveRecord& sho_;
};

} // namespace dudezaru
