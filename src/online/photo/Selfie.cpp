/*
 * Takes a selfie from the live camera to the share. `start` opens a camera, feeds its frames to a
 * clip on a timer and leans the pet into view; the shutter then captures the stage into `bitmp_`,
 * turns the camera off and shows the preview, which shares the picture or drops it. The cover set
 * by `start` outlasts the camera: `closeCamera` leaves it on, and the close button or
 * `closePreview` releases it.
 */
#include "online/photo/Selfie.h"

#include "pet/Home.h"
#include "pet/room/WhiteFlash.h"

namespace dudezaru {
namespace {

constexpr CaptureMode kMode{.width = 800, .height = 640, .framesPerSecond = 20};
/// About its centre, so that it can be turned in place.
constexpr Rect kView{-kMode.width / 2.0, -kMode.height / 2.0, kMode.width, kMode.height};
constexpr Rect kPicture{0, 0, Stage::kWidth, Stage::kHeight};
constexpr Point kPetPlace{25, 692};
constexpr double kPetLean = 15;

} // namespace

Selfie::Selfie(const GameContext& game, Home& home, Login& login, SyncBanner& banner)
    : game_(game), home_(home), banner_(banner), camera_(*game.platform.camera),
      video_(game.root["zelfie.video"]), barraZelfie_(game.root["barraZelfie"]),
      fotoScattata_(game.root["fotoScattata"]), nextFrame_(game.scheduler),
      cover_(home.covers.cover(Covers::Reach::Everything)) {
    barraZelfie_["cmdScatta"].onTap([this] { fcmdScatta(); });
    barraZelfie_["cmdCloseZelfie"].onTap([this] { fcmdCloseZelfie(); });
    fotoScattata_["cmdOk"].onTap(
        [this, &login] { login.share({.photo = closePreview(), .hashtag = kHashtag}); });
    fotoScattata_["cmdScarta"].onTap([this] { closePreview(); });
}

void Selfie::start() {
    if (!openCamera()) {
        return;
    }
    // At 20 frames per second this runs every 1000 / 20 = 50 ms. A tick without a new frame leaves
    // the last one standing.
    nextFrame_.every(Millis(1s) / kMode.framesPerSecond, [this] {
        if (auto frame = camera_.takeFrame()) {
            video_.setImage(std::move(*frame), kView);
        }
    });

    home_.rooms.enter(Room::Living);
    Clip& pet = home_.pet.figure.Pomberl;
    pet.setPosition(kPetPlace + Point{0, shift()});
    pet.setRotation(kPetLean);
    pet.setScale(1);

    home_.statusBar.hideMenu();
    // Neither over the camera's picture nor in the photo, nor over its preview.
    cover_.set(true);
    showMode(true);
    barraZelfie_.after(2s, [this] { home_.pet.speech.parla(Phrase::Selfie); });
}

bool Selfie::openCamera() {
    const bool front = camera_.open(Lens::Front, kMode);
    if (front) {
        camera_.requestPermission();
    }
    video_.setRotation(front && !game_.platform.facts.iOS ? 180 : 0);
    // If the front camera does not open, the default lens is tried. The result is false only when
    // neither opens, and `start` then leaves the room as it is.
    return front || camera_.open(Lens::Default, kMode);
}

void Selfie::showMode(bool on) {
    for (const char* name : {"barraZelfie", "zelfie", "zelfieMask"}) {
        game_.root[name].setVisible(on);
    }
    for (const char* name : {"lampada", "barra", "nuvoletta"}) {
        game_.root[name].setVisible(!on);
    }
    // The room's hint would lie across the player's face.
    game_.root["_tutorial"].setVisible(!on && game_.flags.varTutorial);
}

void Selfie::showButtons(bool shown) {
    barraZelfie_["cmdScatta"].setVisible(shown);
    barraZelfie_["cmdCloseZelfie"].setVisible(shown);
}

void Selfie::fcmdScatta() {
    game_.sounds.tap();
    // Out of sight during the 700 ms wait, so that neither a second shot nor a close can be tapped
    // in between.
    showButtons(false);
    barraZelfie_.after(700ms, [this] { scattaDopoUnPo(); });
}

void Selfie::scattaDopoUnPo() {
    // The buttons are shown again although their bar is hidden just below: the next selfie shows
    // only the bar and relies on them being visible in it.
    showButtons(true);
    game_.sounds.tap();
    barraZelfie_.hide();
    {
        const SyncBanner::OutOfSight banner(banner_);
        // The capture must come before `closeCamera`, which clears the video and hides the
        // camera's clips.
        bitmp_ = game_.stage.capture({0, shift(), kPicture.width, kPicture.height});
        closeCamera();
    }
    fotoScattata_["img"].setImage(bitmp_, kPicture);
    fotoScattata_.show();
}

void Selfie::fcmdCloseZelfie() {
    closeCamera();
    cover_.set(false);
}

void Selfie::closeCamera() {
    game_.sounds.tap();
    home_.pause.attivaListner(false);
    showMode(false);
    nextFrame_.cancel();
    camera_.close();
    video_.clearImage();
    vaiLuceBianca(game_);
    home_.rooms.enter(Room::Living);
}

Image Selfie::closePreview() {
    fotoScattata_.hide();
    fotoScattata_["img"].clearImage();
    cover_.set(false);
    // Moves the picture out and leaves `bitmp_` empty, so that no image is held between selfies;
    // the discard button simply drops the result.
    return std::exchange(bitmp_, {});
}

double Selfie::shift() const {
    // With 100 of extra height this is -50. The pet then stands at 692 - 50 = 642 and the capture
    // starts at -50, so the pet is still at 692 within the picture.
    return -game_.stage.extraHeight() / 2;
}

} // namespace dudezaru
