#pragma once

#include "online/social/Login.h"
#include "pet/needs/Wallet.h"

namespace dudezaru {

class Home;

/// The camera's picture in the living room with the pet leaning into it, and the preview from which
/// the shot is shared or discarded.
class Selfie {
public:
    Selfie(const GameContext& game, Home& home, Login& login, SyncBanner& banner);

    /// Does nothing on a device without a camera.
    void start();

private:
    bool openCamera();
    void showMode(bool on);
    void showButtons(bool shown);
    void fcmdScatta();
    void scattaDopoUnPo();
    void fcmdCloseZelfie();
    /// Gives the picture that the preview has held.
    Image closePreview();
    /// Half the lift of the status bar: 0 or less.
    double shift() const;

    GameContext game_;
    Home& home_;
    SyncBanner& banner_;
    Camera& camera_;
    Clip& video_;
    Clip& barraZelfie_;
    Clip& fotoScattata_;
    Image bitmp_;
    Delay nextFrame_;
    Wallet::Cover cover_;
};

} // namespace dudezaru
