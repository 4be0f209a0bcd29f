#pragma once

#include "drive/Player.h"

/// The trials of the soak. Each prints one line of what it did, and throws if the game fails it.
/// The same seed repeats a trial exactly.
namespace dudezaru {

/// A device chosen by the seed: its screen, language, system and social network.
Player::Options deviceFor(std::uint64_t seed);

/// Lets the monkey play from a first start. The line ends with the screens that it reached.
void tryMonkey(std::uint64_t seed, Millis span);
/// Lets it play in one run of the app, and compares the heap of the last third with the second.
void tryMemory(std::uint64_t seed, Millis span);
/// Kills the game in the middle of a write to a store, and inspects the stores after each time.
void tryKills(std::uint64_t seed, int kills);

} // namespace dudezaru
