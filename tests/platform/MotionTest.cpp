/*
 * Drives timers, delayed steps and tweens with a scheduler whose time moves only when a test calls
 * advance(), so the expected moments are exact. Callbacks made by note() write down the time at
 * which they ran, and the tests compare these lists. Timers, tweens and delays all hang on the one
 * scheduler of the fixture, which is declared first because the tweens are built on it.
 */
#include "platform/motion/Timer.h"
#include "platform/motion/Tweens.h"

#include <gmock/gmock.h>

namespace dudezaru {
namespace {

using testing::ElementsAre;

struct Dot : Animatable {
    // A property that was never set reads as 0, which is where the tweens below start from.
    double get(Prop prop) const override { return values.contains(prop) ? values.at(prop) : 0; }
    void set(Prop prop, double value) override { values[prop] = value; }

    std::map<Prop, double> values;
};

struct Motion : testing::Test {
    std::function<void()> note() {
        return [this] { times.push_back(scheduler.now().count()); };
    }

    Scheduler scheduler;
    Tweens tweens{scheduler};
    Dot dot;
    std::vector<double> times;
};

TEST_F(Motion, ATimerWaitsAFullDelayAfterEveryStartAndChange) {
    Timer timer(scheduler, 100ms, note());
    timer.start();
    scheduler.advance(150ms);
    timer.stop();
    scheduler.advance(1000ms);
    timer.start();
    scheduler.advance(50ms);
    timer.start();
    scheduler.advance(80ms);
    timer.setDelay(200ms);
    scheduler.advance(400ms);
    // The start at 1200 finds the timer running and does not put off its tick, due at 1150 + 100.
    // The new delay at 1280 does begin a fresh wait: 1280 + 200 = 1480.
    EXPECT_THAT(times, ElementsAre(100, 1250, 1480, 1680));
    EXPECT_EQ(timer.count(), 4);
}

TEST_F(Motion, ATimerRetimedFromItsOwnTickWaitsTheNewDelay) {
    // The callback refers to the timer it belongs to, so the variable has to exist before the
    // timer is built in it.
    std::optional<Timer> timer;
    timer.emplace(scheduler, 10ms, [&] {
        times.push_back(scheduler.now().count());
        timer->setDelay(60ms);
    });
    timer->start();
    scheduler.advance(200ms);
    EXPECT_THAT(times, ElementsAre(10, 70, 130, 190));
}

TEST_F(Motion, ASpentTimerFiresOnceMoreAndAResetOneInFull) {
    Timer timer(scheduler, 10ms, note(), 2);
    // The limit is two ticks. Started again at 100 when spent, the timer ticks once, at 110;
    // restart() at 200 clears the count, so it ticks twice.
    for (const auto begin : {&Timer::start, &Timer::start, &Timer::restart}) {
        (timer.*begin)();
        scheduler.advance(100ms);
    }
    EXPECT_THAT(times, ElementsAre(10, 20, 110, 210, 220));
}

TEST_F(Motion, StepsEndWithTheirOwners) {
    {
        // The delay and the dot end at 15 ms, with one tween under way and the other still waiting
        // to start. Both must go with the dot, or they would write to an object that is gone.
        Delay delay(scheduler);
        delay.every(10ms, note());
        Dot passing;
        tweens.to(passing, Prop::X, 1, {.time = 50ms, .done = note()});
        tweens.to(passing, Prop::Y, 1, {.time = 50ms, .delay = 30ms, .done = note()});
        scheduler.advance(15ms);
    }
    scheduler.advance(1s);
    EXPECT_THAT(times, ElementsAre(10));
}

TEST_F(Motion, ALateStepSeesTheTweensAtItsOwnTime) {
    tweens.to(dot, Prop::X, 100, {.time = 1s, .ease = Ease::StrongIn});
    double seen = 0;
    scheduler.after(500ms, [&] { seen = dot.get(Prop::X); });
    // One long advance passes both the step and the end of the tween. The step must still see the
    // value at 500 ms, which on this curve is 0.5 to the fifth power, or 1/32 of the way.
    scheduler.advance(5s);
    EXPECT_DOUBLE_EQ(seen, 100.0 / 32);
    EXPECT_EQ(dot.get(Prop::X), 100);
}

TEST_F(Motion, ATweenTakesOverWhenItStartsAndTheReplacedOneNeverCompletes) {
    tweens.chain(dot, Prop::X, {{100, 100ms, Ease::Linear}, {500, 100ms}}, note());
    // The chain has brought X to 50 when this tween begins at 50 ms. Halfway to 0, at 100 ms, X is
    // 25. Only this tween reports, at 150 ms; the second leg of the chain never begins.
    tweens.to(dot, Prop::X, 0,
              {.time = 100ms, .ease = Ease::Linear, .delay = 50ms, .done = note()});
    scheduler.advance(100ms);
    EXPECT_DOUBLE_EQ(dot.get(Prop::X), 25);
    scheduler.advance(1s);
    EXPECT_EQ(dot.get(Prop::X), 0);
    EXPECT_THAT(times, ElementsAre(150));
}

TEST_F(Motion, TweensPauseResumeStopAndFinish) {
    tweens.to(dot, Prop::Scale, 100, {.time = 100ms, .ease = Ease::Linear, .done = note()});
    scheduler.advance(30ms);
    tweens.pauseAll();
    scheduler.advance(1s);
    tweens.resumeAll();
    scheduler.advance(30ms);
    // Scale runs as two halves that can be parted. ScaleX stays at the 60 it reached in 30 + 30
    // ms, while finish() takes ScaleY to its end and reports at once, at 30 + 1000 + 30 = 1060 ms.
    tweens.stop(dot, Prop::ScaleX);
    tweens.finish(dot);
    EXPECT_DOUBLE_EQ(dot.get(Prop::ScaleX), 60);
    EXPECT_EQ(dot.get(Prop::ScaleY), 100);
    EXPECT_THAT(times, ElementsAre(1060));
    EXPECT_FALSE(tweens.running(dot));
}

TEST(Easing, CurvesHaveTheirUsualShapes) {
    // The values are rounded to five places, hence the tolerance. Back and elastic curves
    // overshoot 1, and a step stays at 0 until its very end.
    const std::vector<std::tuple<const char*, double, double>> cases{
        {"quadOut", 0.5, 0.75},       {"strongOut", 0.5, 0.96875},   {"sineInOut", 0.25, 0.14645},
        {"backOut", 0.6, 1.09935},    {"elasticOut", 0.15, 1.35355}, {"elasticInOut", 0.6, 1.11746},
        {"bounceOut", 0.5, 0.765625}, {"bounceOut", 0.95, 0.98453},  {"step", 0.99, 0},
    };
    for (const auto& [name, time, part] : cases) {
        EXPECT_NEAR(eased(easeNamed(name).value(), time), part, 1e-4) << name;
    }
}

} // namespace
} // namespace dudezaru
