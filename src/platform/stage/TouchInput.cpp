/*
 * Turns the positions of one finger into gestures on clips. press() records the chain of clips
 * under the finger, move() drags and looks for a swipe, and release() gives a tap to the clips
 * that were under the finger both at the press and at the release. Handlers may change the stage
 * or this object at any step, so chains are held as references that are checked before use.
 */
#include "platform/stage/TouchInput.h"

#include "platform/stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dudezaru {
namespace {

/// Short enough for an unhurried mouse to cover within a fifth of a second.
constexpr double kSwipeDistance = 24;

} // namespace

void TouchInput::startDrag(Clip& clip) {
    dragged_ = clip;
    // The offset is in the parent's units, as the position is: a clip at 50 grabbed at 30 keeps
    // 20.
    grab_ = clip.position() - clip.parent_->toLocal(finger_);
}

void TouchInput::press(Point point) {
    // A press that was still open is ended first, without a tap.
    cancel();
    finger_ = point;
    pressedAt_ = point;
    down_ = true;
    swiped_ = false;
    pressedOn_ = chainUnderFinger();
    // A copy, since a handler that calls cancel() would clear the original during the loop.
    deliver(Chain(pressedOn_), Clip::Gesture::Press);
    pressed();
}

void TouchInput::move(Point point) {
    if (!down_ || point == finger_) {
        return;
    }
    finger_ = point;
    if (dragged_) {
        dragged_->setPosition(dragged_->parent_->toLocal(finger_) + grab_);
    }
    deliver(chainUnderFinger(), Clip::Gesture::Move);
    moved();
    recogniseSwipe();
}

void TouchInput::release() {
    // A second release without a press stops here.
    if (!std::exchange(down_, false)) {
        return;
    }
    Chain chain = chainUnderFinger();
    deliver(chain, Clip::Gesture::Release);
    released();

    const Chain pressedOn = std::exchange(pressedOn_, {});
    // Sliding from one button to another taps neither, but still taps a clip around both.
    std::erase_if(chain, [&](const ClipRef& clip) {
        return std::none_of(pressedOn.begin(), pressedOn.end(),
                            [&](const ClipRef& other) { return other.get() == clip.get(); });
    });
    deliver(chain, Clip::Gesture::Tap);
}

void TouchInput::cancel() {
    // Emptied before the release, which then finds no clip to tap.
    pressedOn_.clear();
    release();
}

TouchInput::Chain TouchInput::chainUnderFinger() const {
    Chain chain;
    // A dragged clip keeps the gestures even when the finger is outside it.
    for (Clip* clip = dragged_ ? dragged_.get() : stage_.clipAt(finger_); clip != nullptr;
         clip = clip->parent_) {
        chain.emplace_back(*clip);
    }
    return chain;
}

void TouchInput::recogniseSwipe() {
    const Point way = finger_ - pressedAt_;
    if (swiped_ || std::hypot(way.x, way.y) < kSwipeDistance) {
        return;
    }
    swiped_ = true;
    const Direction sideways = way.x < 0 ? Direction::Left : Direction::Right;
    const Direction upOrDown = way.y < 0 ? Direction::Up : Direction::Down;
    // A tie goes sideways. A way of 20 and -14 is about 24.4 long and counts as Right.
    const Direction direction = std::abs(way.x) >= std::abs(way.y) ? sideways : upOrDown;

    // What hears the swipe does not also get a tap from it; a button inside that still may.
    for (const ClipRef& clip : Chain(pressedOn_)) {
        if (clip && clip->handle(direction)) {
            std::erase_if(pressedOn_,
                          [&](const ClipRef& other) { return other.get() == clip.get(); });
        }
    }
}

void TouchInput::deliver(const Chain& chain, Clip::Gesture gesture) {
    for (const ClipRef& clip : chain) {
        if (clip) {
            clip->handle(gesture);
        }
    }
}

} // namespace dudezaru
