#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The pictures of the thought bubble.
enum class Thought {
    Hunger = 1,
    Tiredness = 2,
    Sadness = 3,
    PoorHealth = 4,
    Toilet = 6, ///< A question, with Yes and No.
    FirstIllness = 7,
    SecondIllness = 8,
};

/// The bubble in which the pet shows what it wants.
class ThoughtBubble {
public:
    explicit ThoughtBubble(const GameContext& game);

    /// Dropped while the bubble is busy with another thought.
    void msgNuvoletta(Thought thought);
    /// Lets the bubble close now.
    void close();
    /// Takes it away without its animation.
    void vanish();

    /// The toilet question, and the answers to it.
    Signal<> asked;
    Signal<> accepted;
    Signal<> refused;

private:
    Random& random_;
    Clip& nuvoletta_;
};

} // namespace dudezaru
