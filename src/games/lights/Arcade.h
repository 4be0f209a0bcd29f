#pragma once

#include "games/lights/LightsBoard.h"
#include "games/lights/LightsFiles.h"

namespace dudezaru {

/// The puzzle's fixed levels: each has a move budget and is worth up to three stars, and solving
/// the highest open one pays and opens the next.
class Arcade {
public:
    Arcade(const GameContext& game, Clip& puzzle, LightsBoard& board, LightsFiles& files);

    /// The button of the all-done face was tapped.
    Signal<> finished;

private:
    /// The frames of the completed panel.
    enum class Face { Continue = 1, AllDone };

    void enter();
    /// Goes `step` levels on or back, as far as there are open levels.
    void navigate(int step);
    int highestOpen() const;
    void crea(int level);
    void setMoves(int moves);
    void controlla();
    void solve();
    void showStars(int won);
    void fcmdarccontinua();
    void showBestStars();

    GameContext game_;
    Clip& puzzle_;
    LightsBoard& board_;
    LightsFiles& files_;
    int lvattuale_ = 1;
    /// What is left of the budget; below 0 once it is overdrawn.
    int moves_ = 0;
};

} // namespace dudezaru
