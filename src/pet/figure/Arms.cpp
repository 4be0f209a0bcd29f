/*
 * Drives both arms through rotation tweens and direct settings. `reachFor` swings them to the
 * finger and raises a flag that makes `follow` keep them pointed there, until `letGo` drops both
 * the flag and the arms. Scratching and flinging are tween chains that end with the arms hanging
 * again.
 */
#include "pet/figure/Arms.h"

#include <cmath>

namespace dudezaru {
namespace {

/// The rotation that points `arm` at `point`, the short way round from hanging.
double pointing(const Clip& arm, Point point) {
    // A bearing of 90 gives 0, hanging; a bearing of 300 gives 210, which becomes -150.
    return std::remainder(bearing(arm, point) - 90, 360);
}

} // namespace

Arms::Arms(const GameContext& game, Figure& figure, Activity& doing)
    : braccioSX(figure.body["braccioSX"]), braccioDX(figure.body["braccioDX"]), game_(game),
      doing_(doing) {}

void Arms::reachFor(Point point) {
    muoviBraccia_ = true;
    swing(pointing(braccioSX, point), pointing(braccioDX, point),
          {.time = 100ms, .ease = Ease::StrongIn});
}

void Arms::follow(Point point) {
    // Stroking leaves the flag set, so the arms go on following after it ends, until `letGo`.
    muoviBraccia_ = muoviBraccia_ || doing_.pmbToccato;
    // The swing of `reachFor` finishes first, since a direct setting would compete with it; the
    // left arm is asked for both, as `swing` times them alike.
    if (muoviBraccia_ && !game_.tweens.running(braccioSX, Prop::Rotation)) {
        braccioSX.setRotation(pointing(braccioSX, point));
        braccioDX.setRotation(pointing(braccioDX, point));
    }
}

void Arms::letGo() {
    muoviBraccia_ = false;
    doing_.grattandosi = false;
    swing(0, 0, {.time = 300ms, .ease = Ease::StrongIn});
}

void Arms::still() {
    // The breath that lifts the shoulders goes on: cut short, it would leave them out of step.
    game_.tweens.stop(braccioSX, Prop::Rotation);
    game_.tweens.stop(braccioDX, Prop::Rotation);
    doing_.grattandosi = false;
}

void Arms::grattati() {
    const bool right = game_.random.chance(0.5);
    std::vector<Tweens::Move> moves;
    // Six moves of 300 ms make 1.8 s, and the last brings the arm back to 0. The left arm gets the
    // same angles negated.
    for (const double degrees : {70, 45, 70, 45, 60, 0}) {
        moves.push_back({right ? degrees : 0 - degrees, 300ms,
                         moves.empty() ? Ease::StrongIn : Ease::StrongOut});
    }
    doing_.grattandosi = true;
    game_.tweens.chain(right ? braccioDX : braccioSX, Prop::Rotation, moves,
                       [this] { doing_.grattandosi = false; });
}

void Arms::scuotiBraccia() {
    const auto fling = [this](Clip& arm, double degrees) {
        game_.tweens.chain(arm, Prop::Rotation,
                           {{degrees, 1s, Ease::StrongOut}, {0, 1s, Ease::ElasticOut}});
    };
    fling(braccioSX, 95);
    fling(braccioDX, -95);
}

void Arms::swing(double left, double right, const Timing& timing) {
    game_.tweens.to(braccioSX, Prop::Rotation, left, timing);
    game_.tweens.to(braccioDX, Prop::Rotation, right, timing);
}

} // namespace dudezaru
