/*
 * Drives one mole from rest to up, then through a hit or a miss back to rest. The pop-out timer
 * runs while the mole is down and the miss timeout while it is up; `sink` ends both outcomes by
 * swapping the two back.
 */
#include "games/mole/MoleHole.h"

namespace dudezaru {
namespace {

constexpr double kRestY = 60;
constexpr double kUpY = -170;
constexpr double kPopChance = 0.3;
constexpr int kHitPoints = 1;
constexpr int kMissPoints = -2;

} // namespace

MoleHole::MoleHole(const GameContext& game, Clip& hole, const MoleDifficulty& difficulty)
    : game_(game), difficulty_(difficulty), hole_(hole), ogg_(hole["ogg"]),
      timerOgg_(game.scheduler, difficulty.TEMPO_TIMER, [this] { ftimerOgg(); }),
      timeout_(game.scheduler) {
    ogg_.onTap([this] { fColpisciOgg(); });
    hole_["martello"].stopAt(Mallet::Away);
    timerOgg_.start();
}

MoleHole::~MoleHole() {
    // The clip is not owned here and its handler holds `this`, so a later tap would call into a
    // destroyed hole.
    ogg_.onTap({});
}

void MoleHole::ftimerOgg() {
    // A mole still sliding down is not at `kRestY` yet and has to wait for a later tick.
    if (!game_.random.chance(kPopChance) || ogg_.y() != kRestY) {
        return;
    }
    ogg_.gotoAndStop(Look::Up);
    ogg_["casco"].setVisible(game_.random.chance(difficulty_.probCasco));
    timerOgg_.reset();
    game_.tweens.to(ogg_, Prop::Y, kUpY, {.time = 500ms, .ease = Ease::ElasticOut});
    timeout_.once(difficulty_.TEMPO_PERSO, [this] { perso(); });
}

void MoleHole::fColpisciOgg() {
    if (!timeout_.pending()) {
        return;
    }
    hole_["martello"].gotoAndPlay(Mallet::Swing);
    // A helmet takes the first hit for no points and leaves the timeout running, so the second hit
    // must land in the time that is left.
    if (Clip& helmet = ogg_["casco"]; helmet.visible()) {
        helmet.hide();
        ogg_.gotoAndStop(Look::HelmetOff);
        return;
    }
    sink(Look::Hit, {.time = 600ms, .ease = Ease::StrongOut});
    flash(hole_["piuunpunto"]);
    scored(kHitPoints);
}

void MoleHole::perso() {
    ogg_["casco"].hide();
    sink(Look::Missed, {.time = 700ms, .ease = Ease::StrongIn});
    flash(hole_["penalita"]);
    scored(kMissPoints);
}

void MoleHole::sink(Look look, Timing timing) {
    // Otherwise a mole that was hit would also be counted as missed.
    timeout_.cancel();
    timerOgg_.start();
    ogg_.gotoAndStop(look);
    game_.tweens.to(ogg_, Prop::Y, kRestY, std::move(timing));
}

void MoleHole::flash(Clip& badge) {
    constexpr Millis kStep = 400ms;
    game_.tweens.stop(badge);
    game_.tweens.fromTo(badge, Prop::Scale, 0.4, 1, {.time = kStep, .ease = Ease::ElasticOut});
    game_.tweens.fromTo(badge, Prop::Alpha, 1, 0,
                        {.time = kStep, .ease = Ease::StrongIn, .delay = kStep});
}

} // namespace dudezaru
