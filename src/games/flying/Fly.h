#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The fly `mosca`: its bobbing in the menu, its flaps and its fall.
class Fly {
public:
    Fly(const GameContext& game, Clip& buzzlygame);

    void wear(int costume) { mosca_.gotoAndStop(costume); }

    /// Back to its starting place, level and at rest.
    void reset();
    /// One half of the bob in the menu: down or up.
    void bob(bool down);
    /// Lifts the fly, after which it drops ever faster. Does nothing above the game area.
    void flap();
    /// Tumbles down to `groundY`; `landed` runs there, at once if the fly is that low already.
    void crash(double groundY, std::function<void()> landed);

    double y() const { return mosca_.y(); }
    /// The rectangle around the body as it is drawn, in stage units.
    Rect box() const;

private:
    Clip& corpo() const { return mosca_["corpo"]; }
    void beatWings();

    Tweens& tweens_;
    Clip& mosca_;
    Clip& stelle_;
    Delay ripristinaCorpo_;
    /// The body's rectangle while the fly is level.
    Rect levelBody_;
};

} // namespace dudezaru
