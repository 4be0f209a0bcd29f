#pragma once

#include "platform/stage/Clip.h"

namespace dudezaru {

/// Makes `button` dip for a moment when it is pressed, and run `action` when a finger is lifted
/// over it, wherever the press began.
inline void actOnRelease(Clip& button, Clip::Handler action) {
    enum class Look { Up = 1, Down };
    button.onPress([&button] {
        button.gotoAndStop(Look::Down);
        button.after(200ms, [&button] { button.gotoAndStop(Look::Up); });
    });
    button.onRelease(std::move(action));
}

} // namespace dudezaru
