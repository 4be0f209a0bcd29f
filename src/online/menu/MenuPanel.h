#pragma once

#include "online/photo/PhotoFrame.h"
#include "online/photo/Selfie.h"

namespace dudezaru {

class SoundChoice;
class StatusBar;
class Tutorial;

/// The buttons of the pet's profile card `barra.shop`. The status bar slides the card in and out,
/// and whoever changes one of the pet's figures writes it there.
class MenuPanel {
public:
    MenuPanel(const GameContext& game, StatusBar& bar, Tutorial& tutorial, SoundChoice& sound,
              PhotoFrame& photo, Selfie& selfie);

    /// The City button.
    Signal<> cityWanted;

private:
    void showIdentity();
    /// `action`, after the tap sound.
    Clip::Handler withTapSound(Clip::Handler action);

    GameContext game_;
    Clip& shop_;
};

} // namespace dudezaru
