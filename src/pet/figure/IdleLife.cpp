/*
 * Drives the pet's unprompted behaviour from one repeating timer. A tick does nothing while the
 * pet is occupied; otherwise it lets the body move, the eyes beam and the arms fidget, and then
 * draws for kiss, tongue, dance and speech, so several can start together. Poses are undone by a
 * later tick through their flags, while kiss and tongue end through their own delays.
 */
#include "pet/figure/IdleLife.h"

#include "pet/room/Room.h"

#include <cmath>

namespace dudezaru {
namespace {

constexpr double kPoseChance = 0.2;
constexpr double kActChance = 0.07;
constexpr Millis kPoseTime = 300ms;

} // namespace

IdleLife::IdleLife(const GameContext& game, Pet& pet, Dance& dance, Pause& pause)
    : game_(game), pet_(pet), dance_(dance),
      timerEvento_(game.scheduler, 6s, [this] { ftimerEvento(); }),
      ripristinaDopoRisata_(game.scheduler), iniziaBacio_(game.scheduler),
      timeLinguaccia_(game.scheduler) {
    pause.govern(timerEvento_);
    timerEvento_.start();
}

void IdleLife::ftimerEvento() {
    // Only the first tick waits the 6 s given in the constructor.
    timerEvento_.setDelay(2700ms);
    // The flags stay as they are, so a pose is held until a free tick undoes it.
    if (occupied()) {
        return;
    }
    Activity& doing = pet_.doing;
    // With no bob under way the height is reset, so that offsets added to the current y cannot
    // pile up.
    if (!doing.alzato && !doing.abbassato) {
        pet_.figure.corpo.setY(Figure::kRestHeight);
    }
    bob(doing.alzato, doing.abbassato, -10);
    bob(doing.abbassato, doing.alzato, 10);
    tilt();
    beam();
    flip();
    fidget();
    if (feelsLike(kActChance)) {
        daiBacio();
    }
    if (feelsLike(0.06)) {
        faiLinguaccia();
    }
    if (feelsLike(0.025)) {
        dance_.iniziaABallare();
    }
    if (feelsLike(0.04)) {
        pet_.speech.parla(Phrase::Gne);
    }
    // If Gne has just begun, parla() drops this phrase.
    if (feelsLike(0.05)) {
        pet_.speech.parla(Phrase::Bu);
    }
}

bool IdleLife::occupied() const {
    return pet_.asleep() || pet_.mouth.eating() || pet_.mouth.shows(MouthFace::Yawn) ||
           pet_.eyes.face() == EyeFace::Pain || pet_.doing.starnutendo || pet_.doing.staBallando ||
           !pet_.figure.Pomberl.visible();
}

bool IdleLife::feelsLike(double probability) {
    // The draw comes first because showsContent() also sets the face; a failed draw leaves it
    // alone.
    return game_.random.chance(probability) && pet_.mood.showsContent();
}

void IdleLife::bob(bool& posed, bool opposed, double offset) {
    // A set flag takes the place of the draw: from 73.3 the body rises to 63.3, and the next tick
    // adds the 10 back. A bob never starts on top of the opposite bob or a tilt.
    if ((game_.random.chance(kPoseChance) || posed) && !opposed && !ruotando_) {
        Clip& corpo = pet_.figure.corpo;
        game_.tweens.stop(corpo);
        game_.tweens.to(corpo, Prop::Y, corpo.y() + (posed ? -offset : offset),
                        {.time = kPoseTime});
        posed = !posed;
    }
}

void IdleLife::tilt() {
    const bool bobbing = pet_.doing.alzato || pet_.doing.abbassato;
    if ((game_.random.chance(kPoseChance) || ruotando_) && !bobbing) {
        Clip& corpo = pet_.figure.corpo;
        // Taken from the real angle, so a body left upside down by flip() can be set upright here
        // too.
        ruotando_ = corpo.rotation() == 0;
        game_.tweens.to(corpo, Prop::Rotation, ruotando_ ? eitherWay(10) : 0, {.time = kPoseTime});
    }
}

void IdleLife::beam() {
    if (feelsLike(kPoseChance) || occhioSimpatici_) {
        occhioSimpatici_ = !occhioSimpatici_;
        pet_.eyes.occhiRotationZero();
        pet_.eyes.show(occhioSimpatici_ ? EyeFace::Happy : EyeFace::Open);
    }
}

void IdleLife::flip() {
    const bool starts = feelsLike(kActChance) && !pet_.doing.staSulloSchermo &&
                        currentRoom(game_.root) != Room::Games;
    Clip& corpo = pet_.figure.corpo;
    const auto spin = [&](double degrees, Millis time) {
        game_.tweens.to(corpo, Prop::Rotation, degrees, {.time = time, .ease = Ease::ElasticInOut});
        game_.sounds.effect("sCrac");
    };
    if (ruotatoAMeta_) {
        ruotatoAMeta_ = false;
        // The half turn takes 1 s and is over by the next tick. If the body no longer stands at
        // exactly 180, say because tilt() has turned it, the way back and the laugh are left out.
        if (std::abs(corpo.rotation()) == 180) {
            spin(0, 800ms);
            pet_.mouth.laugh();
            ripristinaDopoRisata_.once(2s, [this] { pet_.mood.vaiABoccaNormale(); });
        }
    } else if (starts) {
        ruotatoAMeta_ = true;
        spin(eitherWay(180), 1s);
    }
}

void IdleLife::fidget() {
    Arms& arms = pet_.arms;
    if (game_.random.chance(kActChance) && !arms.following()) {
        arms.grattati();
    }
    if (game_.random.chance(kActChance) && !arms.following() && !pet_.doing.grattandosi) {
        arms.scuotiBraccia();
    }
}

void IdleLife::daiBacio() {
    constexpr int kLongKiss = 4;
    pet_.doing.baciando = true;
    pet_.mouth.show(MouthFace::Kiss);
    pet_.eyes.occhiRotationZero();
    pet_.eyes.show(EyeFace::Happy);
    const int kiss = game_.random.between(1, kLongKiss);
    // Uttered after show(), since a new face silences the voice.
    pet_.speech.utter("sBacio" + std::to_string(kiss));

    // One delay serves both steps: kisses 1 to 3 smack at 500 ms and end at 2000 ms, kiss 4 at 700
    // and 2200, all within one tick.
    iniziaBacio_.once(kiss == kLongKiss ? 700ms : 500ms, [this] {
        pet_.mouth.smack();
        pet_.eyes.occhiRotationZero();
        pet_.eyes.show(EyeFace::Open);
        iniziaBacio_.once(1500ms, [this] {
            pet_.mouth.show(MouthFace::Content);
            pet_.doing.baciando = false;
        });
    });
}

void IdleLife::faiLinguaccia() {
    pet_.doing.linguaccia = true;
    pet_.mouth.show(MouthFace::Tongue);
    pet_.mouth.wagTongue();
    pet_.speech.utter("sLinguaccia");
    timeLinguaccia_.once(1500ms, [this] {
        pet_.doing.linguaccia = false;
        pet_.mood.vaiABoccaNormale();
    });
}

double IdleLife::eitherWay(double degrees) {
    return game_.random.chance(0.5) ? degrees : -degrees;
}

} // namespace dudezaru
