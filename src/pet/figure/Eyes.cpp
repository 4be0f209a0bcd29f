/*
 * Shows the two eyes as clips whose frames are the faces, with lids, lashes, brows and marks as
 * parts inside them. Entering a face runs `enterFace`, which sets up the parts that the new face
 * has. Lids and blinking work only on the open face, so their methods test `open` first and
 * otherwise do nothing. The left eye answers for both when a state is read, and is the one that
 * stays when the pet is one-eyed.
 */
#include "pet/figure/Eyes.h"

#include <cmath>

namespace dudezaru {
namespace {

enum class BlinkLids { Open = 1, Shut };
enum class Brow { None = 1, OverOneOfTwo, OverSingleEye };
enum class DarkCircles { Two = 1, One };

/// What must stay level while the eye turns. Each face has some of them.
constexpr std::array kLevelParts{"palpebra",       "bagliore",     "ciglia",
                                 "cigliaCiclo",    "battito.alta", "battito.bassa",
                                 "battito.chiusa", "sopracciglio", "macchia.macchia",
                                 "livello",        "norm_",        "ciclo_"};

struct Shift {
    std::string_view part;
    double restX;
    double peeringX;
};

constexpr auto kPeering = std::to_array<Shift>({
    {"pupilla", 0, 12},
    {"bagliore", 0, 12},
    {"occhio", -35, -30},
    {"macchia", 0, 5},
    {"battito", -35, -30},
    {"palpebra", 0, 5},
});

} // namespace

Eyes::Eyes(const GameContext& game, Figure& figure)
    : game_(game), figure_(figure), eyes_{&figure.body["occhioSX"], &figure.body["occhioDX"]} {
    for (Clip* eye : eyes_) {
        eye->whenMade("battito", [this, eye](Clip& lids) {
            lids["chiusa.macchia"].setVisible((*eye)["macchia"].visible());
            lids.onFrame(BlinkLids::Open, [this, &lids] {
                // Ends a blink: `blink` starts on this frame and plays until it comes round again,
                // passing the shut frame, which hides the lashes.
                lids.stop();
                showLashes(true);
            });
            lids.onFrame(BlinkLids::Shut, [this] { showLashes(false); });
        });
        for (int face = 1; face <= eye->frames(); ++face) {
            eye->onFrame(face, [this, eye] { enterFace(*eye); });
        }
        // The face already showing was entered before the handlers existed.
        enterFace(*eye);
    }
    right()["_fotoF"].setScaleY(-0.333);
}

void Eyes::enterFace(Clip& eye) {
    const bool isOpen = eye.shows(EyeFace::Open);
    figure_.body["occhiaie"].setVisible(isOpen);
    eye["_fotoF"].setVisible(isOpen);
    eye["macchia"].setPosition({});
    if (isOpen) {
        showLashes(true);
        showBrows();
    } else if (eye.shows(EyeFace::Pain)) {
        const bool oneEyed = game_.sho.get(key::isCiclope);
        eye["ciclo_"].setVisible(oneEyed);
        eye["norm_"].setVisible(!oneEyed);
    }
    // The angle stays the same; the call turns the level parts of the new face back by it.
    turn(eye, eye.rotation());
}

void Eyes::show(EyeFace face) {
    for (Clip* eye : eyes_) {
        eye->gotoAndStop(face);
    }
}

void Eyes::show(Lid lid) {
    show(EyeFace::Open);
    setLids(lid);
}

void Eyes::setLids(Lid lid) {
    if (open()) {
        for (Clip* eye : eyes_) {
            (*eye)["palpebra"].gotoAndStop(lid);
        }
    }
}

void Eyes::setLeftLid(Lid lid) {
    if (open()) {
        left()["palpebra"].gotoAndStop(lid);
    }
}

bool Eyes::wideOpen() const {
    return open() && left()["battito"].shows(BlinkLids::Open);
}

bool Eyes::heldShut() const {
    return open() && left()["battito"].shows(BlinkLids::Shut);
}

void Eyes::blink() {
    if (open()) {
        // Restarts a running blink and ends a held one, so playback begins at the open frame.
        reopen();
        for (Clip* eye : eyes_) {
            (*eye)["battito"].play();
        }
    }
}

void Eyes::holdShut() {
    moveBlinkLids(BlinkLids::Shut);
}

void Eyes::reopen() {
    moveBlinkLids(BlinkLids::Open);
}

void Eyes::moveBlinkLids(Frame frame) {
    if (open()) {
        for (Clip* eye : eyes_) {
            (*eye)["battito"].gotoAndStop(frame);
        }
    }
}

void Eyes::showLashes(bool shown) {
    const bool lashes = shown && game_.sho.get(key::isFemmina);
    for (Clip* eye : eyes_) {
        // `show` changes one eye after the other, so each is asked for its own face before its
        // parts are used.
        if (eye->shows(EyeFace::Open)) {
            (*eye)["ciglia"].setVisible(lashes);
        }
    }
    if (open()) {
        left()["cigliaCiclo"].setVisible(lashes && game_.sho.get(key::isCiclope));
    }
}

void Eyes::setWorried(bool worried) {
    worried_ = worried;
    showBrows();
}

void Eyes::showBrows() {
    const Brow brow = right().visible() ? Brow::OverOneOfTwo : Brow::OverSingleEye;
    for (Clip* eye : eyes_) {
        if (eye->shows(EyeFace::Open)) {
            (*eye)["sopracciglio"].gotoAndStop(worried_ ? brow : Brow::None);
        }
    }
}

void Eyes::lookAt(Point point) {
    for (Clip* eye : eyes_) {
        turn(*eye, bearing(*eye, point));
    }
}

void Eyes::occhiRotationZero() {
    turn(left(), 0);
    // Straight for the mirrored right eye is 180, which `turn` reverses to 0 for its parts.
    turn(right(), 180);
}

void Eyes::turn(Clip& eye, double degrees) {
    // The right eye is a mirror image, so its parts are turned back the other way.
    const double back = &eye == &left() ? 0 - degrees : std::fmod(180 + degrees, 360);
    eye.setRotation(degrees);
    // With the left eye at 30 degrees `back` is -30 and this part gets 60; with the right eye at
    // 200 it is 380 mod 360 = 20, and this part gets 110.
    eye["_fotoF"].setRotation(90 + back);
    for (const char* name : kLevelParts) {
        if (Clip* part = eye.find(name)) {
            part->setRotation(back);
        }
    }
}

void Eyes::peer(bool out) {
    if (!open()) {
        return;
    }
    for (Clip* eye : eyes_) {
        (*eye)["_fotoF"].setVisible(!out);
        for (const Shift& shift : kPeering) {
            // Shifts along the eye's own x axis, so the pupil goes the way the eye is turned.
            game_.tweens.to((*eye)[shift.part], Prop::X, out ? shift.peeringX : shift.restX,
                            {.time = 300ms, .ease = Ease::StrongOut});
        }
    }
}

void Eyes::centreMarks() {
    for (Clip* eye : eyes_) {
        (*eye)["macchia"].setPosition({});
    }
}

void Eyes::setOneEyed(bool oneEyed) {
    figure_.body["occhiaie"].gotoAndStop(oneEyed ? DarkCircles::One : DarkCircles::Two);
    left().setX(oneEyed ? 148 : 106);
    left().setScale(oneEyed ? 1.13 : 1);
    right().setVisible(!oneEyed);
    // The lashes for a single eye depend on `isCiclope` in the save record, not on `oneEyed`, so
    // the record has to be set first. `wideOpen` keeps lashes hidden on a shut lid.
    showLashes(wideOpen());
    // Needs the right eye's visibility, set above, to pick the brow.
    showBrows();
}

} // namespace dudezaru
