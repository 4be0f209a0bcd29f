#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// Writes a newborn with looks drawn at random into the record, flushes it and turns the tutorial
/// on.
void nascita(const GameContext& game, bool isFemmina);

} // namespace dudezaru
