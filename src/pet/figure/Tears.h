#pragma once

#include "pet/Pause.h"
#include "pet/figure/Eyes.h"

namespace dudezaru {

/// The tears of a miserable pet, from each eye at a rhythm of its own.
class Tears {
public:
    Tears(const GameContext& game, Figure& figure, const Eyes& eyes, Pause& pause);

    void setCrying(bool crying);

private:
    void shed(Clip& tear, Timer& timer);
    Millis drawWait();

    const GameContext& game_;
    const Eyes& eyes_;
    Clip& lacrimaSX_;
    Clip& lacrimaDX_;
    Timer timerLacrimeSX_;
    Timer timerLacrimeDX_;
};

} // namespace dudezaru
