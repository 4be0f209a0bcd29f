#pragma once

#include "state/GameContext.h"
#include "state/SoundChoice.h"

namespace dudezaru {

/// Brings the menu's two switches to life: `cmdSound` for effects and voice, `cmdMusic` for music.
/// Each choice is saved at the tap.
void wireSoundSwitches(const GameContext& game, Clip& shop, SoundChoice& sound);

} // namespace dudezaru
