/*
 * Waits three seconds, then opens the photo frame, poses the pet, captures the stage, closes the
 * frame and posts the picture. All of this runs in one call of the scheduled handler, with no
 * delay between opening and closing.
 */
#include "online/photo/BirthPost.h"

#include "online/photo/OutOfPicture.h"
#include "pet/Home.h"

namespace dudezaru {
namespace {

constexpr Color kOutlineColour = 0x3A424A;
/// Of `Contorno` only the line: a hat is a child of that clip too.
constexpr std::array kOutlines{
    "corpo.pomberl.Contorno.linea",
    "corpo.pomberl.Contorno.liscio",
    "piedi.piedi.contorno",
    "corpo.pomberl.braccioSX.braccio.contorno",
    "corpo.pomberl.braccioDX.braccio.contorno",
    "corpo.pomberl.occhioSX.pupilla.nero",
    "corpo.pomberl.occhioDX.pupilla.nero",
};

} // namespace

BirthPost::BirthPost(const GameContext& game, Home& home, PhotoFrame& frame, SyncBanner& banner)
    : game_(game), home_(home), frame_(frame), banner_(banner), wait_(game.scheduler) {}

void BirthPost::schedule() {
    wait_.once(3s, [this] { mandaCertificato(); });
}

void BirthPost::mandaCertificato() {
    frame_.open();
    game_.root["luceBianca"].hide();
    const Image portrait = takePortrait();
    frame_.close();
    game_.platform.social->postPhoto(
        "/me/photos", portrait, "Pomberl! " + game_.sho.get(key::nome) + " is born! " + kHashtag);
    // The flag, not the clip's earlier state, decides whether the hint shows from here on.
    game_.root["_tutorial"].setVisible(game_.flags.varTutorial);
}

Image BirthPost::takePortrait() {
    const Figure& figure = home_.pet.figure;
    Clip& pet = figure.Pomberl;
    const Point place = pet.position();
    const Point scale{pet.scaleX(), pet.scaleY()};

    // Unless `spostato` holds, the pet is posed at its standard place and size; what it had before
    // was read above and is put back after the capture.
    if (!home_.rooms.spostato()) {
        pet.setPosition(Figure::kPlace);
        pet.setScale(1);
    }
    figure.ombra.show();
    figure.corpo.setScaleX(1);
    // This guard and the next live until the function returns, so the clips they hide stay out of
    // the capture.
    const OutOfPicture overlays(game_.root, {"barra", "_tutorial"});
    const SyncBanner::OutOfSight banner(banner_);
    tintOutlines(1);

    Image portrait = game_.stage.capture(PhotoFrame::kSmallPicture);

    tintOutlines(0);
    pet.setPosition(place);
    // The two scales are restored apart, for they may differ, while `setScale` gives both one
    // value.
    pet.setScaleX(scale.x);
    pet.setScaleY(scale.y);
    return portrait;
}

void BirthPost::tintOutlines(double amount) {
    for (const char* path : kOutlines) {
        // A part that the pet does not have at the moment is passed over.
        if (Clip* part = home_.pet.figure.Pomberl.find(path)) {
            part->setTint(kOutlineColour, amount);
        }
    }
}

} // namespace dudezaru
