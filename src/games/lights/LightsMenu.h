#pragma once

#include "games/lights/LightsFiles.h"
#include "state/GameContext.h"

namespace dudezaru {

/// The puzzle's menu: the arcade and free-play panels, the instructions and the sound switch.
class LightsMenu {
public:
    LightsMenu(Tweens& tweens, Clip& puzzle, LightsFiles& files);

    /// Wires the menu that has just appeared.
    void enter();

    /// A control that clicks was used.
    Signal<> clicked;

private:
    /// The frames of the panel `princ`.
    enum class Panel { ArcadeComes = 2, Arcade = 25, FreePlayComes, FreePlay = 49 };
    enum class Switch { On = 1, Off };
    enum class Choice { Plain = 1, Chosen };

    void wireTab(std::string_view button, Panel comes, Panel rests);
    void setUpArcadePanel(Clip& arcade);
    void setUpFreePanel();
    void showDifficulty();
    void fcmdistruzioni();
    void setUpSoundSwitch();
    void showSound();

    Tweens& tweens_;
    Clip& puzzle_;
    LightsFiles& files_;
};

} // namespace dudezaru
