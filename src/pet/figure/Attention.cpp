/*
 * Turns the touches that Pause lets through into reactions of eyes, arms, mouth and voice. A press
 * starts them, moves keep the aim on the finger, and a release takes back the pupils, the arms and
 * a surprised mouth. Sleep blocks all three.
 */
#include "pet/figure/Attention.h"

namespace dudezaru {

Attention::Attention(const GameContext& game, Pet& pet, Pause& pause) : game_(game), pet_(pet) {
    pause.pressed.connect([this] { onPress(); });
    pause.moved.connect([this] { onMove(); });
    pause.released.connect([this] { onRelease(); });
}

void Attention::onPress() {
    if (pet_.asleep() || pet_.doing.pmbToccato) {
        return;
    }
    pet_.eyes.peer(true);
    if (pet_.doing.lavando) {
        return;
    }
    pet_.eyes.setLids(Lid::None);
    pet_.eyes.lookAt(finger());
    // Comes before `reachFor`, whose swing it would otherwise cut short.
    pet_.arms.still();
    if (game_.random.chance(0.8)) {
        pet_.arms.reachFor(finger());
    }
    if (game_.random.chance(0.1) && !pet_.mouth.eating()) {
        pet_.speech.stopParla();
        pet_.speech.parla(Phrase::Oh);
    }
    // Drawn separately from the spoken line, so one press can bring both, or neither.
    if (game_.random.chance(0.35) && !pet_.mouth.eating()) {
        pet_.mouth.show(MouthFace::Surprised);
    }
}

void Attention::onMove() {
    if (pet_.asleep() || pet_.doing.lavando) {
        return;
    }
    if (!pet_.doing.pmbToccato) {
        pet_.eyes.show(EyeFace::Open);
        pet_.eyes.lookAt(finger());
    }
    // Also runs during a stroke, when the eyes are left alone.
    pet_.arms.follow(finger());
}

void Attention::onRelease() {
    if (pet_.asleep()) {
        return;
    }
    pet_.arms.letGo();
    if (pet_.mouth.shows(MouthFace::Surprised)) {
        pet_.mood.vaiABoccaNormale();
    }
    if (!pet_.doing.pmbToccato) {
        pet_.eyes.peer(false);
    }
}

Point Attention::finger() const {
    return pet_.figure.body.toLocal(game_.stage.touch.finger());
}

} // namespace dudezaru
