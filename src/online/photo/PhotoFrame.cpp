/*
 * Runs a photo of the pet from the open frame to the share: the player picks a small or a
 * full-screen form, `cmdRoll` starts a short wait, and then the stage is captured, the frame
 * closed and the picture handed to `Login::share`. The form is kept by the frame clip itself,
 * which the methods ask when they place the buttons or choose what to capture. The cover is set by
 * `open` and released by `close`, so each way out has to go through `close`.
 */
#include "online/photo/PhotoFrame.h"

#include "online/photo/OutOfPicture.h"
#include "pet/room/Rooms.h"

namespace dudezaru {
namespace {

constexpr Millis kTimeToPose = 1500ms;
constexpr double kButtonsY = -280;

enum class Lamps { Off = 1, Counting };

} // namespace

PhotoFrame::PhotoFrame(const GameContext& game, Rooms& rooms, Covers& covers, Login& login)
    : game_(game), rooms_(rooms), login_(login), frame_(game.root["corniceFoto"]),
      cover_(covers.cover(Covers::Reach::Everything)) {
    Clip& vassoio = frame_["vassoio"];
    vassoio.stopAt(Lamps::Off);
    frame_["cmdRoll"].onTap([this, &vassoio] {
        game_.sounds.tap();
        vassoio.gotoAndPlay(Lamps::Counting);
        frame_.after(kTimeToPose, [this] { pubblicaFoto2(); });
    });
    frame_["cmdAnnulla"].onTap([this] {
        game_.sounds.tap();
        close();
    });
    offerForm("cmdGrande", Form::FullScreen);
    offerForm("cmdPiccolo", Form::Small);

    // The frame is wide enough for the kitchen too; only its stroking area follows the pet there.
    Clip& carezze = frame_["carezze"];
    // `restX` is read once, so repeated layouts do not add up. With the pet 100 to the right of
    // `Figure::kPlace.x`, the area stands 100 to the right of `restX`.
    rooms.laidOut.connect([&carezze, &pet = game.root["Pomberl"], restX = carezze.x()](Room) {
        carezze.setX(restX + pet.x() - Figure::kPlace.x);
    });
}

void PhotoFrame::open() {
    updateScrittaFoto();
    // They would lie over the picture, and be in it.
    cover_.set(true);
    frame_.show();
}

void PhotoFrame::close() {
    frame_.hide();
    cover_.set(false);
}

void PhotoFrame::offerForm(const std::string& button, Form form) {
    frame_.whenMade(button, [this, form](Clip& made) {
        made.onTap([this, form] {
            game_.sounds.tap();
            // The form has to change first, because `placeButtons` reads it from the clip.
            frame_.gotoAndStop(form);
            placeButtons();
            rooms_.gestisciAmbientazione();
        });
    });
}

void PhotoFrame::placeButtons() {
    const bool full = frame_.shows(Form::FullScreen);
    for (const char* name :
         {full ? "cmdPiccolo" : "cmdGrande", "cmdRoll", "cmdAnnulla", "vassoio"}) {
        // With 100 of extra height the buttons stand at -280 - 100 = -380 in the full-screen form,
        // and at -280 in the small one.
        frame_[name].setY(kButtonsY - (full ? game_.stage.extraHeight() : 0));
    }
}

void PhotoFrame::updateScrittaFoto() {
    const LocalTime today = game_.platform.clock->localTime();
    const std::string name = game_.sho.hasName() ? game_.sho.get(key::nome) : "Pomberl";
    // The clock's month is one lower than the number `getMese` takes, so month 0 asks for
    // `getMese(1)`.
    frame_["txtNote.txt"].setText(name + " # " + std::to_string(today.day) + ' ' +
                                  std::string(game_.texts.getMese(today.month + 1)) + ' ' +
                                  std::to_string(today.year));
}

void PhotoFrame::pubblicaFoto2() {
    updateScrittaFoto();
    // A hint's hand would lie across the pet's face.
    const OutOfPicture hints(game_.root, {"_tutorial"});
    Image picture;
    if (frame_.shows(Form::Small)) {
        picture = game_.stage.capture(kSmallPicture);
    } else {
        picture = takeFullScreen();
        rooms_.gestisciAmbientazione();
    }
    // Only after the capture, since closing hides the frame that belongs in the picture.
    close();
    login_.share({.photo = std::move(picture), .hashtag = kHashtag});
}

Image PhotoFrame::takeFullScreen() {
    // Both guards last until the return, so the bars and buttons come back only once the picture
    // is taken.
    const OutOfPicture bars(game_.root, {"interfacciaCibo", "interfacciaMedicina", "barra"});
    const OutOfPicture buttons(frame_, {"cmdPiccolo", "cmdRoll", "cmdAnnulla", "vassoio"});
    frame_["logoBigFoto"].show();
    Image picture = game_.stage.capture({0, 0, Stage::kWidth, Stage::kHeight});
    frame_["logoBigFoto"].hide();
    return picture;
}

} // namespace dudezaru
