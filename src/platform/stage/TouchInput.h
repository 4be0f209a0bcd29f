#pragma once

#include "platform/Signal.h"
#include "platform/stage/Clip.h"

namespace dudezaru {

/// The one finger. Positions are in stage units.
class TouchInput {
public:
    explicit TouchInput(Stage& stage) : stage_(stage) {}

    /// Where the finger is, or was last.
    Point finger() const { return finger_; }
    bool down() const { return down_; }

    /// The clip follows the finger, keeping its offset, and takes every move and release until
    /// `stopDrag`.
    void startDrag(Clip& clip);
    void stopDrag() { dragged_ = {}; }

    /// For touches anywhere on the screen; they fire after the handlers of the clips.
    Signal<> pressed;
    Signal<> moved;
    Signal<> released;

    // From the device.
    void press(Point point);
    void move(Point point);
    void release();
    /// Lifts the finger without making a tap, as when the app leaves the screen.
    void cancel();

private:
    /// The clip under the finger and all clips around it, innermost first.
    using Chain = std::vector<ClipRef>;

    Chain chainUnderFinger() const;
    void recogniseSwipe();
    static void deliver(const Chain& chain, Clip::Gesture gesture);

    Stage& stage_;
    Point finger_;
    Point pressedAt_;
    bool down_ = false;
    bool swiped_ = false;
    Chain pressedOn_;
    ClipRef dragged_;
    Point grab_;
};

} // namespace dudezaru
