/*
 * Feeds time to the scheduler and the stage, and announces moves between foreground and
 * background.
 */
#include "platform/Platform.h"

namespace dudezaru {

Platform::Platform(const Setup& setup)
    : facts(setup.facts), dataFolder(setup.dataFolder), random(setup.seed),
      art(setup.assetFolder / "art"), stage(scheduler, art, setup.screen) {}

void Platform::advance(Millis span) {
    if (active_) {
        scheduler.advance(span);
    }
    stage.sweep();
}

void Platform::setActive(bool active) {
    if (active == active_) {
        return;
    }
    // Set before the signals fire, so that listeners see the new state.
    active_ = active;
    if (active) {
        activated();
    } else {
        stage.touch.cancel();
        deactivated();
    }
}

} // namespace dudezaru
