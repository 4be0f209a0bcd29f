#pragma once

#include "platform/motion/Time.h"
#include "state/Keys.h"

#include <array>

namespace dudezaru {

/// One difficulty of the mole game.
struct MoleDifficulty {
    const char* button;
    /// The period at which each hole may let its mole out.
    Millis TEMPO_TIMER;
    /// How long a mole stays up before it counts as missed.
    Millis TEMPO_PERSO;
    /// The chance that a mole wears a helmet.
    double probCasco;
    double pointerY;
    Key<int> record;
    const char* recordText;
    const char* recordLabel;
};

inline constexpr std::array<MoleDifficulty, 3> kMoleDifficulties{{
    {"cmdFacile", 1400ms, 1500ms, 0.1, 37, key::hseasy, "txtHSeasy", "Easy: "},
    {"cmdMedia", 1000ms, 1200ms, 0.15, 133, key::hsmedium, "txtHSmedium", "Normal: "},
    {"cmdDifficile", 700ms, 1000ms, 0.2, 225, key::hshard, "txtHShard", "Hard: "},
}};

/// What a match that ends on `score` adds to the pot.
constexpr int moleCoins(int score) {
    return score > 0 ? score / 10 + 1 : 0;
}

} // namespace dudezaru
