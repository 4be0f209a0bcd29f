/*
 * Shows or hides a hint clip and, while it is on, tweens its scale between 1 and 0.6.
 */
#include "pet/room/PulsingHint.h"

namespace dudezaru {

PulsingHint::PulsingHint(const GameContext& game, std::string_view name)
    : tweens_(game.tweens), hint_(game.root[name]), effetto_(game.scheduler) {}

void PulsingHint::setActive(bool active) {
    // The old timer and tween must end first, or a running tween would overwrite the scale set
    // here.
    effetto_.cancel();
    tweens_.stop(hint_);
    hint_.setScale(1);
    hint_.setVisible(active);
    if (active) {
        growing_ = false;
        pulse();
        // Each tween takes 900 ms, so it is over before the next begins.
        effetto_.every(1s, [this] { pulse(); });
    }
}

void PulsingHint::pulse() {
    tweens_.to(hint_, Prop::Scale, growing_ ? 1 : 0.6, {.time = 900ms});
    growing_ = !growing_;
}

} // namespace dudezaru
