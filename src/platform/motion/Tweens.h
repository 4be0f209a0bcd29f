#pragma once

#include "platform/motion/Animatable.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Scheduler.h"

#include <list>
#include <vector>

namespace dudezaru {

struct Timing {
    Millis time{};
    Ease ease = Ease::QuadOut;
    Millis delay{};
    /// Runs at the end, unless the tween was stopped or replaced.
    std::function<void()> done{};
};

/// Value animations.
///
///     tweens.to(panel, Prop::Y, 60, {.time = 700ms, .ease = Ease::StrongOut});
///     tweens.to(pet, {{Prop::X, 242}, {Prop::Scale, 1}}, {.time = 1s, .done = [this] { rest();
///     }});
///
/// When a tween starts, after its delay, it takes its properties away from the tweens running on
/// them. A tween left with no property ends where it is, without its `done`.
class Tweens {
public:
    struct Goal {
        Prop prop;
        double to;
    };
    struct Span {
        Prop prop;
        double from;
        double to;
    };
    struct Move {
        double to;
        Millis time;
        Ease ease = Ease::QuadOut;
    };

    explicit Tweens(Scheduler& scheduler);

    /// From the values that the target has when the tween starts.
    void to(Animatable& target, const std::vector<Goal>& goals, Timing timing);
    void to(Animatable& target, Prop prop, double value, Timing timing);
    /// Sets the start values at once, also when there is a delay.
    void fromTo(Animatable& target, const std::vector<Span>& spans, Timing timing);
    void fromTo(Animatable& target, Prop prop, double from, double to, Timing timing);
    /// One move after the other. Replacing or stopping a move ends the whole chain.
    void chain(Animatable& target, Prop prop, std::vector<Move> moves,
               std::function<void()> done = {});

    /// Ends tweens where they are, waiting ones too.
    void stop(const Animatable& target);
    void stop(const Animatable& target, Prop prop);
    void stopAll();
    /// Jumps the target's tweens to their ends and runs their `done`.
    void finish(const Animatable& target);

    /// Holds every present tween; tweens made later run as usual.
    void pauseAll();
    void resumeAll();

    /// True also for a tween that waits for its delay or is paused.
    bool running(const Animatable& target) const;
    bool running(const Animatable& target, Prop prop) const;
    /// True while some tween is changing a value.
    bool moving() const;

private:
    struct Tween {
        Animatable* target;
        std::weak_ptr<void> life;
        std::vector<Span> spans;
        bool fromPresent;
        Timing timing;
        Millis start;
        bool started = false;
        std::optional<Millis> pausedAt{};
        Scheduler::Ticket ticket{};

        bool owns(const Animatable& object) const { return target == &object && !life.expired(); }
        void show(double progress) const;
    };
    using Place = std::list<Tween>::iterator;

    void add(Animatable& target, const std::vector<Span>& spans, bool fromPresent, Timing timing);
    void queue(Place tween);
    void begin(Place tween);
    void complete(Place tween);
    void removeIf(const std::function<bool(Tween&)>& ends);
    void update();

    Scheduler& scheduler_;
    std::list<Tween> tweens_;
};

} // namespace dudezaru
