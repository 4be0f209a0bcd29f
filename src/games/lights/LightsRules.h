#pragma once

#include "data/ArcadeLevels.h"

#include <array>
#include <cstddef>

namespace dudezaru {

/// The frames of the puzzle clip.
enum class LightsState { Idle = 1, Intro, Menu = 25, Free4, Free5, Free6, Arcade };

/// One difficulty of free play.
struct LightsDifficulty {
    const char* name;
    /// How many different cells are pressed to make a board.
    std::size_t presses;
};

inline constexpr int kLightsDifficulties = 4;

/// `difficolta` is 1 to 4.
constexpr LightsDifficulty lightsDifficulty(int difficolta) {
    constexpr std::array<LightsDifficulty, kLightsDifficulties> kRows{
        {{"Easy", 5}, {"Medium", 6}, {"Hard", 8}, {"WTF?!", 11}}};
    return kRows.at(static_cast<std::size_t>(difficolta - 1));
}

/// One board size of free play.
struct FreeBoard {
    int side;
    LightsState state;
    const char* chooseButton;
    const char* restartButton;
    double coinsPerDifficulty;

    constexpr int coins(int difficolta) const {
        return static_cast<int>(coinsPerDifficulty * difficolta);
    }
};

inline constexpr std::array<FreeBoard, 3> kFreeBoards{{
    {4, LightsState::Free4, "lv1", "_lv1_ricom", 1},
    {5, LightsState::Free5, "lv2", "_lv2_ricom", 2},
    {6, LightsState::Free6, "lv3", "_lv3_ricom", 2.6},
}};

/// The stars of an arcade level solved with `movesLeft` on the counter.
constexpr int starsFor(int movesLeft) {
    if (movesLeft >= 0) {
        return kMostStars;
    }
    return movesLeft >= -2 ? 2 : 1;
}

/// The coins for opening an arcade level by solving the one before.
constexpr int coinsForOpening(int level) {
    return level / 5 + 5;
}

} // namespace dudezaru
