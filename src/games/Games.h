#pragma once

#include "games/GameFrame.h"
#include "games/Launcher.h"
#include "games/car/CarGame.h"
#include "games/flying/FlyingGame.h"
#include "games/lights/LightsGame.h"
#include "games/mole/MoleGame.h"

namespace dudezaru {

/// The launcher and the four mini-games. Made when the room opens.
class Games {
public:
    Games(const GameContext& game, Home& home, const BuildSettings& settings);

private:
    /// Makes Play on `page` open the clip `clipName` and then run `opened`, and `exitRequested`
    /// close it.
    void offer(Launcher::Page page, std::string_view clipName, Anchor anchor,
               Signal<>& exitRequested, const std::function<void()>& opened);

    Clip& root_;
    GameFrame frame_;
    Launcher launcher_;
    MoleGame mole_;
    LightsGame lights_;
    FlyingGame flying_;
    CarGame car_;
};

} // namespace dudezaru
