/*
 * Keeps the pet looking alive through three timers, for blinking, yawning and breathing, which
 * start at construction and obey the pause. Sleep changes what they do: the blink timer holds the
 * sleeping face in place, the yawn is left out, and breathing adds the snore.
 */
#include "pet/figure/Vitals.h"

namespace dudezaru {
namespace {

struct BreathingPart {
    std::string_view path;
    double lift;
};

constexpr double kChest = 6;
// The face moves by 4.2 against the chest's 6.
constexpr double kFace = 0.7 * kChest;

constexpr auto kBreathingParts = std::to_array<BreathingPart>({
    {"lentigini", kFace},
    {"occhioSX", kFace},
    {"occhioDX", kFace},
    {"busto.macchia", kFace},
    {"busto.febbre", kFace},
    {"occhiaie", kFace},
    {"occhiali", kFace},
    {"monoocchiali", kFace},
    {"bocca", kChest},
    {"braccioSX", kChest},
    {"braccioDX", kChest},
    {"Maglie", kChest},
    {"Giacche", kChest},
    {"Accessori", kChest},
    {"busto.sporco", kChest},
});

} // namespace

Vitals::Vitals(const GameContext& game, Pet& pet, Pause& pause)
    : game_(game), pet_(pet), timerBattito_(game.scheduler, 1s, [this] { blink(); }),
      timerSbadiglio_(game.scheduler, 7s, [this] { yawn(); }),
      timerRespiro_(game.scheduler, 4200ms, [this] { breathe(); }) {
    pet.figure.body["russare"].stopAt(1);
    for (Timer* timer : {&timerBattito_, &timerSbadiglio_, &timerRespiro_}) {
        pause.govern(*timer);
        timer->start();
    }
}

void Vitals::showSleepingFace() {
    pet_.eyes.show(EyeFace::Open);
    pet_.eyes.holdShut();
    pet_.mouth.show(MouthFace::Surprised);
}

void Vitals::blink() {
    if (pet_.asleep()) {
        // Asleep, the timer comes round five times a second, so the sleeping face is soon back if
        // something changed it, and waking is noticed quickly.
        timerBattito_.setDelay(200ms);
        showSleepingFace();
        return;
    }
    // The last snore's letters do not outlast the sleep.
    pet_.figure.body["russare"].gotoAndStop(1);
    Random& random = game_.random;
    if (pet_.eyes.wideOpen()) {
        pet_.eyes.blink();
        game_.sounds.effect(random.chance(0.5) ? "sBlink1" : "sBlink2");
    }
    // Three blinks in ten are followed by another after 300 ms, the others by a wait of 2 to 6
    // seconds.
    timerBattito_.setDelay(random.chance(0.3) ? Millis{300ms} : Millis{2s + random.next() * 4s});
}

void Vitals::yawn() {
    // Energy of 5 gives a chance of 0.2 - 0.05 = 0.15 every seven seconds; from 20 up nothing is
    // left of it.
    const bool sleepy = game_.random.chance(0.2 - game_.sho.get(key::energia) / 100);
    if (sleepy && !pet_.arms.following() && !pet_.asleep() && !pet_.mouth.eating()) {
        pet_.mouth.show(MouthFace::Yawn);
    }
}

void Vitals::breathe() {
    if (pet_.asleep() && pet_.eyes.heldShut()) {
        pet_.speech.utter(ispiro_ ? "sRussa2" : "sRussa1");
        pet_.figure.body["russare"].play();
    }
    ispiro_ = !ispiro_;
    for (const auto& [path, lift] : kBreathingParts) {
        Clip& part = pet_.figure.body[path];
        // The target counts from where the part stands now. The move of 2 s must be over before
        // the next breath at 4.2 s, or up and down would no longer cancel out and the parts would
        // drift.
        game_.tweens.to(part, Prop::Y, part.y() + (ispiro_ ? -lift : lift),
                        {.time = 2s, .ease = Ease::StrongOut});
    }
}

} // namespace dudezaru
