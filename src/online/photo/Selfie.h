#pragma once

#include "online/social/Login.h"
#include "pet/room/Covers.h"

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
    /// The close button: the camera goes off, and with no shot taken the selfie is over.
    void fcmdCloseZelfie();
    /// Back to the room, for the close button and after the shot alike.
    void closeCamera();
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
    /// From the camera's start until the selfie is over, whether by the close button or once the
    /// preview of a shot has gone.
    Covers::Cover cover_;
};

} // namespace dudezaru
