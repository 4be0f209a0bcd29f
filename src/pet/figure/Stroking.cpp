/*
 * Tells strokes from punches on the body and on the `carezze` area of `corniceFoto`, which share
 * the same handlers. A press shows surprise and starts a 100 ms check: if no stroke is under way
 * by then, it was a punch and costs happiness. After either, timerRipristinaCarezze_ runs
 * calmDown(), which returns the pet to its mood.
 */
#include "pet/figure/Stroking.h"

namespace dudezaru {
namespace {

constexpr Millis kAfterStroke = 900ms;
constexpr Millis kAfterPunch = 1500ms;
constexpr Millis kBetweenOutbursts = 2s;

} // namespace

Stroking::Stroking(const GameContext& game, Pet& pet, Needs& needs, Pause& pause)
    : game_(game), pet_(pet), needs_(needs), controlloPugno_(game.scheduler),
      timerRipristinaCarezze_(
          game.scheduler, kAfterStroke, [this] { calmDown(); }, Timer::kOnce) {
    listenOn(pet.figure.body["FormaCarezze"]);
    game.root["corniceFoto"].whenMade("carezze", [this](Clip& area) { listenOn(area); });
    pause.govern(timerRipristinaCarezze_);
}

void Stroking::listenOn(Clip& area) {
    area.onPress([this] { fCarezzePugno(); });
    area.onMove([this] { receptive() ? fCarezze() : grumble(); });
    area.onRelease([this] { ditoSuPmb_ = false; });
}

void Stroking::fCarezzePugno() {
    if (!receptive()) {
        return;
    }
    pugno_ = true;
    // Asked before show(), which clears the flag. The new face cuts the sneeze short, so the
    // lifted body is brought down here.
    if (pet_.doing.starnutendo) {
        game_.tweens.to(pet_.figure.corpo, Prop::Y, Figure::kRestHeight, {.time = 300ms});
    }
    pet_.mouth.show(MouthFace::Surprised);
    controlloPugno_.once(100ms, [this] { fControlloPugno(); });
}

void Stroking::fControlloPugno() {
    if (ditoSuPmb_) {
        return;
    }
    needs_.aggiungiFelicita(-10);
    pet_.eyes.show(EyeFace::Pain);
    // Needed because parla() drops a phrase while another is being said.
    pet_.speech.stopParla();
    pet_.speech.parla(Phrase::Pugno);
    timerRipristinaCarezze_.setDelay(kAfterPunch);
    timerRipristinaCarezze_.restart();
}

void Stroking::fCarezze() {
    ditoSuPmb_ = true;
    pet_.doing.pmbToccato = true;
    pet_.arms.still();
    // Each stroke starts the wait anew, so calm comes only after the last one.
    timerRipristinaCarezze_.restart();
    // At 0.1 a stroke, it takes a hundred to outweigh the 10 that a punch costs.
    needs_.aggiungiFelicita(0.1);
    pet_.eyes.show(EyeFace::Happy);
    pet_.eyes.centreMarks();
    pet_.eyes.occhiRotationZero();
    // The first stroke after a press only clears `pugno_`; laughter starts with the second.
    if (!pugno_) {
        laugh();
    }
    pugno_ = false;
    stroked();
}

void Stroking::laugh() {
    if (game_.sho.get(key::felicita) < 35) {
        pet_.speech.burstOut("sRisataC", 4, kBetweenOutbursts);
        pet_.mouth.show(MouthFace::Content);
    } else if (game_.sho.get(key::SOUND)) {
        pet_.mouth.laugh();
    } else {
        pet_.mouth.show(MouthFace::Laugh);
    }
}

void Stroking::grumble() {
    if (!pet_.asleep()) {
        pet_.speech.burstOut("sArrabbia", 3, kBetweenOutbursts);
    }
    if (game_.sho.get(key::isCiclope)) {
        pet_.eyes.setLeftLid(Lid::HalfShut);
    } else {
        pet_.eyes.setLids(Lid::Annoyed);
    }
}

void Stroking::calmDown() {
    timerRipristinaCarezze_.stop();
    // Undoes the longer wait that a punch sets.
    timerRipristinaCarezze_.setDelay(kAfterStroke);
    pet_.doing.pmbToccato = false;
    pet_.eyes.show(Lid::None);
    // While the pet eats, its mouth is left alone, so the meal keeps its face and sound.
    if (!pet_.mouth.eating()) {
        pet_.mood.vaiABoccaNormale();
    }
}

} // namespace dudezaru
