#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// Pops three hearts up around the pet, one after the other, and fades them.
void mandaCuori(const GameContext& game);

} // namespace dudezaru
