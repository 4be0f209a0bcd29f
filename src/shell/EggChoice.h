#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The girl's and the boy's egg. A tap on an egg or its cradle hatches the pet and opens the room,
/// once that egg or cradle has faded in.
class EggChoice {
public:
    explicit EggChoice(const GameContext& game);

    /// Brings the eggs and their cradles into view.
    void present() const;

private:
    /// Replays the egg from `wobbleFrame` to its rest, again and again at random pauses.
    void wobbleLater(Clip& egg, int wobbleFrame) const;
    void choose(bool isFemmina) const;

    const GameContext& game_;
};

} // namespace dudezaru
