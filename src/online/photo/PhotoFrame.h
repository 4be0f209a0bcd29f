#pragma once

#include "online/social/Login.h"
#include "pet/room/Covers.h"

namespace dudezaru {

class Rooms;

/// The frame `corniceFoto`, for a photo of the pet in its room that is then offered for sharing.
class PhotoFrame {
public:
    /// What the small form takes of the stage.
    static constexpr Rect kSmallPicture{0, 270, 640, 690};

    PhotoFrame(const GameContext& game, Rooms& rooms, Covers& covers, Login& login);

    /// Shows the frame with today's caption, in the form that it had last, over the popups.
    void open();
    void close();

private:
    enum class Form { Small = 1, FullScreen };

    void offerForm(const std::string& button, Form form);
    void placeButtons();
    void updateScrittaFoto();
    void pubblicaFoto2();
    Image takeFullScreen();

    GameContext game_;
    Rooms& rooms_;
    Login& login_;
    Clip& frame_;
    Covers::Cover cover_;
};

} // namespace dudezaru
