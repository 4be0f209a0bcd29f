#pragma once

#include "drive/Player.h"

#include <span>

/// The game's screens, and the ways between them by real input.
namespace dudezaru {

/// One thing that the game can show.
struct GameScreen {
    using Test = std::function<bool(const Player&)>;
    using Move = std::function<void(Player&)>;

    std::string_view name;
    /// The screen from which it is entered. All ways begin at `kHome`.
    std::string_view from;
    Test shows;
    Move enter;
    /// Leads toward home. Empty for what is only a look of the screen that it is entered from.
    Move leave{};
    /// The time after its arrival at which it is best seen.
    Millis settling = 1500ms;
    /// The social network that it takes.
    std::optional<LoginAnswer> login{};
};

inline constexpr std::string_view kHome = "living-room";

/// From back to front: a screen covers those before it.
std::span<const GameScreen> gameScreens();
/// Throws `PlayError` for a name that no screen has.
const GameScreen& screenNamed(std::string_view name);

/// The screen that takes the player's touches.
const GameScreen& screenInFront(const Player& player);
/// That screen and the looks that it has now.
std::vector<const GameScreen*> screensOnShow(const Player& player);
/// True if the way to `screen` leads through a new start of the app.
bool behindStart(const GameScreen& screen);

/// A screen cannot be reached from here, such as the story once there is a pet.
class NoWay : public PlayError {
public:
    using PlayError::PlayError;
};

/// Goes to a screen from wherever the player is, dealing with what pops up on the way and earning
/// what it costs. Throws `NoWay` when it gives up.
void goTo(Player& player, std::string_view name);

} // namespace dudezaru
