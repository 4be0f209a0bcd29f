#pragma once

#include "drive/Shortcuts.h"

namespace dudezaru::bench {

/// Something to measure. `prepare` brings a new player to where it begins; every frame that passes
/// during `play` is then painted and timed, together with the input and the timers before it.
struct Scene {
    std::string name;
    std::function<void(Player&)> prepare;
    std::function<void(Player&)> play;
    LoginAnswer login = LoginAnswer::Cancel;
};

/// Registers the scenes at each screen size: `const bool kAdded = addScenes({...});`
bool addScenes(const std::vector<Scene>& scenes);

} // namespace dudezaru::bench
