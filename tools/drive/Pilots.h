#pragma once

#include "drive/Player.h"

/// How a player steers the car and the fly, going only by what the screen shows.
namespace dudezaru {

/// Dodges the traffic for `span`, or until the race is over.
void dodgeTraffic(Player& player, Millis span);
/// Flaps through the openings until the score shows `points`, or the fly has crashed.
/// It begins with a flap, so the way must be clear.
void flyTo(Player& player, int points);

} // namespace dudezaru
