#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The banner `sync`, which slides in at the foot of the screen and tells how a cloud check goes.
class SyncBanner {
public:
    enum class Look { Loading = 1, Done, Error };

    explicit SyncBanner(const GameContext& game);

    /// Slides in with the loading look, and stays.
    void begin();
    /// Changes the look where the banner stands; it slides out three seconds later.
    void end(Look look);

    /// Neither of these slides.
    void jumpIn();
    void jumpOut();

    /// A hidden banner goes on moving, unseen.
    void setVisible(bool visible) { sync_.setVisible(visible); }

private:
    void show(Look look);
    void nascondiSync();

    Tweens& tweens_;
    Clip& sync_;
    Clip& targa_;
    Delay ritardo_;
};

} // namespace dudezaru
