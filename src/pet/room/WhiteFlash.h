#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// Covers a change of room with a white flash.
void vaiLuceBianca(const GameContext& game);

} // namespace dudezaru
