#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The hour from 0 to 12 and the minutes, such as "1:05".
std::string clockText(int hour, int minute);

/// Keeps the clock on the wall at the device's time, whenever a room shows it.
void windRoomClock(const GameContext& game);

} // namespace dudezaru
