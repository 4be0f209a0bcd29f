/*
 * Turns accelerometer readings into shakes and rocks. `onAccUpdate` sorts each reading by strength
 * and spaces the events out. A shake wakes the pet, lights the room and shows pain, then surprise.
 * Rocks are counted in `nCullate_`: from the third the pet dozes for a moment, and the eighth
 * takes it to the bedroom and to sleep. A shake, or a pause in the rocking, starts the count
 * afresh.
 */
#include "pet/room/Motion.h"

#include "pet/room/WhiteFlash.h"

#include <algorithm>

namespace dudezaru {
namespace {

constexpr Millis kShakeWait = 500ms;
constexpr Millis kCullaWait = 300ms;
/// In g. From here up to a shake is a rock.
constexpr double kGentle = 1.4;
constexpr int kRocksToDoze = 3;
constexpr int kRocksToSleep = 8;

} // namespace

Motion::Motion(const GameContext& game, Pet& pet, Progress& progress, Rooms& rooms, Sleep& sleep,
               Tutorial& tutorial)
    : game_(game), pet_(pet), progress_(progress), rooms_(rooms), sleep_(sleep),
      tutorial_(tutorial), isShaking_(game.scheduler), resetCullate_(game.scheduler),
      resetOcchioCullando_(game.scheduler) {
    readings_ =
        game.platform.accelerometer.connect([this](Acceleration reading) { onAccUpdate(reading); });
}

void Motion::onAccUpdate(Acceleration reading) {
    // Games are played with the device in motion too, so the pet feels nothing meanwhile.
    if (game_.flags.staGiocando) {
        return;
    }
    const std::array axes{reading.x, reading.y, reading.z};
    // A reading of 1.9 is a rock on iOS and a shake elsewhere.
    const double hard = game_.platform.facts.iOS ? 2 : 1.85;
    const Millis now = game_.scheduler.now();
    // One movement yields many readings; the wait makes them count as one shake. Rocks have their
    // own, shorter wait. The shake is handled first, so that a second axis in the rocking range
    // meets a pet already in pain, which `staCullando` ignores.
    if (now - lastShake_ > kShakeWait &&
        std::ranges::any_of(axes, [hard](double g) { return g >= hard; })) {
        lastShake_ = now;
        shakeIt();
    }
    if (now - lastCulla_ > kCullaWait &&
        std::ranges::any_of(axes, [hard](double g) { return g >= kGentle && g <= hard; })) {
        lastCulla_ = now;
        staCullando();
    }
}

void Motion::shakeIt() {
    // Until the surprised face is shown, further shakes change nothing.
    if (isShaking_.pending()) {
        return;
    }
    nCullate_ = 0;
    // `toggleLamp` switches either way, so without this test a shake in a lit room would darken
    // it.
    if (sleep_.dark()) {
        sleep_.toggleLamp();
    }
    sleep_.stopDormire();
    pet_.mouth.showPain();
    pet_.eyes.occhiRotationZero();
    if (game_.random.chance(0.5)) {
        pet_.eyes.show(Lid::HalfShut);
    } else {
        pet_.eyes.show(EyeFace::Pain);
    }
    wobble();
    isShaking_.once(900ms, [this] {
        pet_.eyes.occhiRotationZero();
        pet_.eyes.show(Lid::HalfShut);
        pet_.mouth.show(MouthFace::Surprised);
    });
}

// The turns start at 0, 300 and 600 ms and last 250 ms each, so the body is upright again at 850
// ms, just before the surprised face at 900. The background swings around -100 and ends there.
void Motion::wobble() {
    constexpr Ease kJolt = Ease::ElasticInOut;
    for (Millis delay{}; const double degrees : {15, -15, 0}) {
        game_.tweens.to(pet_.figure.corpo, Prop::Rotation, degrees,
                        {.time = 250ms, .ease = kJolt, .delay = delay});
        delay += 300ms;
    }
    std::vector<Tweens::Move> shudder;
    for (const double x : {-90, -110, -90, -110, -95, -105, -100}) {
        shudder.push_back({x, 100ms, kJolt});
    }
    game_.tweens.chain(game_.root["sfondo"], Prop::X, shudder);
}

void Motion::staCullando() {
    if (pet_.asleep() || pet_.mouth.shows(MouthFace::Pain) || cityOpen(game_.root) ||
        !pet_.figure.Pomberl.visible()) {
        return;
    }
    tutorial_.dismiss("_t4IMG");
    if (game_.random.chance(0.3)) {
        pet_.speech.parla(Phrase::Culla);
    }
    // Set again at each rock, so the count is lost only after three seconds without one.
    resetCullate_.once(3s, [this] { nCullate_ = 0; });
    if (++nCullate_ >= kRocksToDoze) {
        doze();
    }
    // The eighth rock also passes through `doze` above, whose delayed reopening then finds the pet
    // asleep and leaves the eyes shut.
    if (nCullate_ >= kRocksToSleep) {
        nCullate_ = 0;
        progress_.aggiungiXp(4);
        progress_.aggiungiFiducia(4);
        vaiLuceBianca(game_);
        rooms_.enter(Room::Bedroom);
        sleep_.toggleLamp();
        sleep_.iniziaADormire();
    }
}

void Motion::doze() {
    pet_.eyes.show(EyeFace::Open);
    pet_.eyes.holdShut();
    resetOcchioCullando_.once(500ms, [this] {
        if (!pet_.asleep()) {
            pet_.eyes.show(EyeFace::Open);
            pet_.eyes.reopen();
        }
    });
}

} // namespace dudezaru
