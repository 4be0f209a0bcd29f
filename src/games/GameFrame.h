#pragma once

#include "state/GameContext.h"

namespace dudezaru {

class Home;

/// What the four games share: the pause of the home while one is open, and the payout of the pot
/// `soldiVinti` when it is left.
class GameFrame {
public:
    GameFrame(const GameContext& game, Home& home);

    /// Has the pictures of a game that may be opened next drawn ahead.
    void preload(Clip& clip, Anchor anchor);
    /// Pauses the home and shows the game's clip.
    void enter(Clip& clip, Anchor anchor);
    /// Hides the game's clip, pays the pot out and resumes the home.
    void leave(Clip& clip);
    /// Opens a store page. The home stays as it is, but its theme starts again.
    void promote(const std::string& address);

private:
    void gameMode(bool on);
    void payOut();

    GameContext game_;
    Home& home_;
};

} // namespace dudezaru
