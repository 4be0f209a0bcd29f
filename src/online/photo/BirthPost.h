#pragma once

#include "online/photo/PhotoFrame.h"

namespace dudezaru {

class Home;

/// Posts a framed photo of the newly named pet, without a dialog and unseen by the player.
class BirthPost {
public:
    BirthPost(const GameContext& game, Home& home, PhotoFrame& frame, SyncBanner& banner);

    /// The post follows three seconds later, whatever shows then.
    void schedule();

private:
    void mandaCertificato();
    Image takePortrait();
    void tintOutlines(double amount);

    GameContext game_;
    Home& home_;
    PhotoFrame& frame_;
    SyncBanner& banner_;
    Delay wait_;
};

} // namespace dudezaru
