#pragma once

#include "state/GameContext.h"

namespace dudezaru {

class Absence;

/// Brings the menu's two switches to life: `cmdSound` for effects and voice, `cmdMusic` for music.
/// Each choice is saved at the tap, also as the one that the next start takes up while the app is
/// in front, so that it outlives the app being killed.
void wireSoundSwitches(const GameContext& game, Clip& shop, const Absence& absence);

} // namespace dudezaru
