/*
 * Moves the fly by tweening its height and its turn; it never moves sideways here. A flap or a
 * crash first stops the motion under way and then sets up a whole new one. `reset` must run before
 * `box` is used, because it measures the level body from which the box is worked out.
 */
#include "games/flying/Fly.h"

#include <cmath>

namespace dudezaru {

namespace {

enum class Body { Resting = 1, Flapping, Crashed };
/// The frames of what plays once: a wing's beat, the stars of a crash.
enum class Once { Rest = 1, First };

constexpr std::array kWings{"aliAvanti", "aliDietro"};

constexpr double kStartY = 440;
constexpr double kBobTopY = 365;
constexpr double kLift = 135;
constexpr double kDrop = 1000;
constexpr Millis kFlapPose = 320ms;

} // namespace

Fly::Fly(const GameContext& game, Clip& buzzlygame)
    : tweens_(game.tweens), mosca_(buzzlygame["mosca"]), stelle_(buzzlygame["stelle"]),
      ripristinaCorpo_(game.scheduler) {
    for (const char* wing : kWings) {
        mosca_[wing].stopAt(Once::Rest);
    }
    stelle_.stopAt(Once::Rest);
}

void Fly::reset() {
    tweens_.stop(mosca_);
    mosca_.setY(kStartY);
    mosca_.setRotation(0);
    corpo().gotoAndStop(Body::Resting);
    // Measured last, once the fly is level and the body at rest, because `box` turns this size
    // itself.
    levelBody_ = corpo().bounds();
}

void Fly::bob(bool down) {
    beatWings();
    tweens_.to(mosca_, Prop::Y, down ? kStartY : kBobTopY, {.time = 300ms, .ease = Ease::SineIn});
}

void Fly::flap() {
    const double from = y();
    if (from <= 0) {
        return;
    }
    tweens_.stop(mosca_);
    corpo().gotoAndStop(Body::Flapping);
    ripristinaCorpo_.once(kFlapPose, [this] {
        // A crash may come within the 320 ms of the pose, and its body must then stay.
        if (corpo().shows(Body::Flapping)) {
            corpo().gotoAndStop(Body::Resting);
        }
    });
    beatWings();
    // From y 440 the fly rises to 305 and then heads for 1440. That is well below the ground, so a
    // crash or another flap cuts the fall short.
    tweens_.chain(mosca_, Prop::Y,
                  {{from - kLift, 270ms, Ease::SineOut}, {from + kDrop, 1070ms, Ease::SineIn}});
    tweens_.to(mosca_, Prop::Rotation, -10, {.time = 100ms, .ease = Ease::SineOut});
    // The nose starts to dip 200 ms after the fall begins, not at the top of the rise.
    tweens_.to(mosca_, Prop::Rotation, 80, {.time = 500ms, .ease = Ease::SineIn, .delay = 470ms});
}

void Fly::crash(double groundY, std::function<void()> landed) {
    tweens_.stop(mosca_);
    corpo().gotoAndStop(Body::Crashed);
    stelle_.setPosition(mosca_.position());
    stelle_.gotoAndPlay(Once::First);
    // A fly that crashed by passing the ground line is already low enough and must not be tweened
    // back up.
    if (y() >= groundY) {
        landed();
        return;
    }
    tweens_.to(mosca_, Prop::Y, groundY,
               {.time = 500ms, .ease = Ease::SineIn, .done = std::move(landed)});
    tweens_.to(mosca_, Prop::Rotation, 180, {.time = 400ms, .ease = Ease::SineOut});
}

Rect Fly::box() const {
    // The body is an oval. Turning its rectangle instead would add up to two fifths of thin air.
    const Matrix turn = Matrix::rotation(mosca_.rotation());
    // These are the extents of a turned ellipse. A body of 100 by 60 at 45 degrees gives about 82
    // each way, where a turned rectangle would give 113.
    const double width = std::hypot(levelBody_.width * turn.a, levelBody_.height * turn.c);
    const double height = std::hypot(levelBody_.width * turn.b, levelBody_.height * turn.d);
    const Point centre = mosca_.toStage({});
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

void Fly::beatWings() {
    for (const char* wing : kWings) {
        mosca_[wing].gotoAndPlay(Once::First);
    }
}

} // namespace dudezaru
