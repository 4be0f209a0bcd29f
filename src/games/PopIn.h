#pragma once

#include "platform/motion/Tweens.h"

namespace dudezaru {

/// The scale from which a whole panel pops in.
inline constexpr double kPanelFrom = 0.85;

/// Grows `thing` from the scale `from` to its full size, with a small overshoot.
inline void popIn(Tweens& tweens, Animatable& thing, double from, Millis delay = {}) {
    tweens.fromTo(thing, Prop::Scale, from, 1,
                  {.time = 300ms, .ease = Ease::BackOut, .delay = delay});
}

} // namespace dudezaru
