/*
 * Moves properties of targets along easing curves on the scheduler's clock. `add` lists a tween,
 * and `begin` takes over its properties, at once or after the delay. From then on each move of the
 * clock shows it through `update`, until the queued `complete` sets the end value and calls
 * `done`. Queued steps hold iterators into the list, so a tween that is erased early must have its
 * ticket cancelled too, as `removeIf` does.
 */
#include "platform/motion/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dudezaru {
namespace {

// Holds one way only: `Scale` includes `ScaleX`, but `ScaleX` does not include `Scale`. That is
// enough for stored tweens, whose scales `add` has split.
bool includes(Prop whole, Prop part) {
    return whole == part ||
           (whole == Prop::Scale && (part == Prop::ScaleX || part == Prop::ScaleY));
}

// With the axes apart, a later tween of `ScaleX` takes over that axis alone, while `ScaleY` runs
// on to its end.
std::vector<Tweens::Span> withScalesApart(const std::vector<Tweens::Span>& spans) {
    std::vector<Tweens::Span> apart;
    for (const auto& span : spans) {
        if (span.prop == Prop::Scale) {
            apart.push_back({Prop::ScaleX, span.from, span.to});
            apart.push_back({Prop::ScaleY, span.from, span.to});
        } else {
            apart.push_back(span);
        }
    }
    return apart;
}

/// Takes `prop` out of `spans`; true if that leaves none.
bool takeAway(std::vector<Tweens::Span>& spans, Prop prop) {
    std::erase_if(spans, [&](const auto& span) { return includes(prop, span.prop); });
    return spans.empty();
}

} // namespace

void Tweens::Tween::show(double progress) const {
    // `target` is a plain pointer, so it may be used only while `life` shows that the object still
    // exists.
    if (life.expired()) {
        return;
    }
    const double part = eased(timing.ease, progress);
    for (const Span& span : spans) {
        target->set(span.prop, std::lerp(span.from, span.to, part));
    }
}

Tweens::Tweens(Scheduler& scheduler) : scheduler_(scheduler) {
    scheduler.moved.connect([this] { update(); });
}

void Tweens::to(Animatable& target, const std::vector<Goal>& goals, Timing timing) {
    std::vector<Span> spans;
    spans.reserve(goals.size());
    for (const Goal& goal : goals) {
        // The 0 only fills the place: `begin` overwrites `from` with the target's value at that
        // time.
        spans.push_back({goal.prop, 0, goal.to});
    }
    add(target, spans, true, std::move(timing));
}

void Tweens::to(Animatable& target, Prop prop, double value, Timing timing) {
    add(target, {{prop, 0, value}}, true, std::move(timing));
}

void Tweens::fromTo(Animatable& target, const std::vector<Span>& spans, Timing timing) {
    for (const Span& span : spans) {
        target.set(span.prop, span.from);
    }
    add(target, spans, false, std::move(timing));
}

void Tweens::fromTo(Animatable& target, Prop prop, double from, double to, Timing timing) {
    fromTo(target, {{prop, from, to}}, std::move(timing));
}

void Tweens::chain(Animatable& target, Prop prop, std::vector<Move> moves,
                   std::function<void()> done) {
    if (moves.empty()) {
        if (done) {
            done();
        }
        return;
    }
    const Move first = moves.front();
    moves.erase(moves.begin());
    // The other moves travel in the `done` of the first. Each call takes one off the front, until
    // the empty list calls the caller's own `done`.
    auto rest = [this, &target, prop, moves = std::move(moves), done = std::move(done)] {
        chain(target, prop, moves, done);
    };
    to(target, prop, first.to, {.time = first.time, .ease = first.ease, .done = std::move(rest)});
}

void Tweens::stop(const Animatable& target) {
    removeIf([&](const Tween& tween) { return tween.owns(target); });
}

void Tweens::stop(const Animatable& target, Prop prop) {
    // The test also changes the tween: it loses the property, and is removed only if no span is
    // left.
    removeIf([&](Tween& tween) { return tween.owns(target) && takeAway(tween.spans, prop); });
}

void Tweens::stopAll() {
    removeIf([](const Tween&) { return true; });
}

void Tweens::finish(const Animatable& target) {
    // The `done` steps wait until the walk over the list is over, since they may add or remove
    // tweens. For a chain this ends only the present move; its `done` then starts the next one.
    std::vector<std::function<void()>> steps;
    removeIf([&](const Tween& tween) {
        if (!tween.owns(target)) {
            return false;
        }
        tween.show(1);
        steps.push_back(tween.timing.done);
        return true;
    });
    for (const auto& done : steps) {
        if (done) {
            done();
        }
    }
}

void Tweens::pauseAll() {
    for (Tween& tween : tweens_) {
        // A tween that is already paused keeps its first pause time, so pausing twice loses
        // nothing.
        if (!tween.pausedAt) {
            tween.pausedAt = scheduler_.now();
            scheduler_.cancel(tween.ticket);
        }
    }
}

void Tweens::resumeAll() {
    for (auto tween = tweens_.begin(); tween != tweens_.end(); ++tween) {
        if (tween->pausedAt) {
            // The start shifts by the length of the pause. A tween begun at 100 ms, paused at 300
            // and resumed at 1000 gets the start 800, so 200 ms of it are gone, as before.
            tween->start += scheduler_.now() - *std::exchange(tween->pausedAt, std::nullopt);
            queue(tween);
        }
    }
}

bool Tweens::running(const Animatable& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& tween) { return tween.owns(target); });
}

bool Tweens::running(const Animatable& target, Prop prop) const {
    const auto moves = [&](const Span& span) { return includes(prop, span.prop); };
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& tween) {
        return tween.owns(target) && std::any_of(tween.spans.begin(), tween.spans.end(), moves);
    });
}

bool Tweens::moving() const {
    return std::any_of(tweens_.begin(), tweens_.end(), [](const Tween& tween) {
        return tween.started && !tween.pausedAt && !tween.life.expired();
    });
}

void Tweens::add(Animatable& target, const std::vector<Span>& spans, bool fromPresent,
                 Timing timing) {
    const Millis delay = timing.delay;
    const auto tween =
        tweens_.insert(tweens_.end(), {&target, target.life(), withScalesApart(spans), fromPresent,
                                       std::move(timing), scheduler_.now() + delay});
    if (delay > Millis{}) {
        queue(tween);
    } else {
        begin(tween);
    }
}

void Tweens::queue(Place tween) {
    // Negative for a tween resumed midway: with the start at 800 ms, the clock at 1000 and a time
    // of 500, it is -200, and `complete` comes due in 300 ms.
    const Millis untilStart = tween->start - scheduler_.now();
    tween->ticket = tween->started ? scheduler_.after(untilStart + tween->timing.time,
                                                      [this, tween] { complete(tween); })
                                   : scheduler_.after(untilStart, [this, tween] { begin(tween); });
}

void Tweens::begin(Place tween) {
    if (tween->life.expired()) {
        tweens_.erase(tween);
        return;
    }
    for (Span& span : tween->spans) {
        // Tweens still waiting for their delay keep their properties. The test of `started` also
        // spares this tween itself, whose flag is set only after the loop.
        removeIf([&](Tween& other) {
            return other.started && other.owns(*tween->target) && takeAway(other.spans, span.prop);
        });
        if (tween->fromPresent) {
            span.from = tween->target->get(span.prop);
        }
    }
    tween->started = true;
    queue(tween);
}

void Tweens::complete(Place tween) {
    // The tween is moved out and erased before `done` runs, because `done` may start or stop
    // tweens on the same target and must not find this one in the list.
    const Tween ended = std::move(*tween);
    tweens_.erase(tween);
    ended.show(1);
    if (ended.timing.done && !ended.life.expired()) {
        ended.timing.done();
    }
}

void Tweens::removeIf(const std::function<bool(Tween&)>& ends) {
    for (auto tween = tweens_.begin(); tween != tweens_.end();) {
        if (ends(*tween)) {
            // After a pause the ticket is already cancelled. Cancelling it again does no harm,
            // since the scheduler numbers every ticket anew and the key matches no other step.
            scheduler_.cancel(tween->ticket);
            tween = tweens_.erase(tween);
        } else {
            ++tween;
        }
    }
}

void Tweens::update() {
    for (const Tween& tween : tweens_) {
        // Without a time there is nothing to divide by; such a tween gets its end value from
        // `complete`.
        if (tween.started && !tween.pausedAt && tween.timing.time > Millis{}) {
            tween.show((scheduler_.now() - tween.start) / tween.timing.time);
        }
    }
}

} // namespace dudezaru
