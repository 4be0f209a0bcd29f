#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The fish that leaps from the map's pond for as long as the map shows.
class Fish {
public:
    explicit Fish(const GameContext& game);

    /// Puts the fish under water; it leaps a second later. The city must stand on the map.
    void iniziaAnimazionePesce();

private:
    void rest();
    void leap();
    void turnOver();
    void fall();

    const GameContext& game_;
    /// Dropped with the map, and its tweens with it.
    ClipRef pesce_;
    Delay varIniziaPesce0_;
};

} // namespace dudezaru
