/*
 * Lets the timeline of luce_ decide when the pet sleeps. A tap on the lamp just sets that timeline
 * going: it halts at Night and puts the pet to sleep, and the next tap plays it on to Dawn, which
 * wakes the pet. The saved key::dormendo and the energy timer are switched together in both
 * directions.
 */
#include "pet/room/Sleep.h"

namespace dudezaru {
namespace {

enum class Light { Day = 1, Dusk = 9, Night = 10, Dawn = 19 };

} // namespace

Sleep::Sleep(const GameContext& game, Pet& pet, Needs& needs, Vitals& vitals)
    : game_(game), pet_(pet), vitals_(vitals), lampada_(game.root["lampada"]),
      luce_(game.root["luce"]),
      timerRecuperaEnergie_(game.scheduler, 2s, [&needs] { needs.aggiungiEnergia(0.3); }) {
    lampada_.onTap([this] { toggleLamp(); });
    luce_.stopAt(Light::Day);
    luce_.onFrame(Light::Night, [this] {
        luce_.stop();
        iniziaADormire();
    });
    luce_.onFrame(Light::Dawn, [this] { stopDormire(); });
}

void Sleep::toggleLamp() {
    luce_.play();
    lampada_.setAlpha(lampada_.alpha() == 1 ? 0 : 1);
}

bool Sleep::dark() const {
    return luce_.shows(Light::Night);
}

void Sleep::iniziaADormire() {
    if (pet_.asleep()) {
        return;
    }
    // With this illness the room is dark but no sleep is saved and no energy comes back.
    if (game_.sho.get(key::malato2)) {
        pet_.eyes.show(Lid::HalfShut);
        pet_.mouth.showPain();
        return;
    }
    game_.sho.set(key::dormendo, true);
    game_.sho.flush();
    // The blink timer holds this face, but only from its next tick, seconds away.
    vitals_.showSleepingFace();
    timerRecuperaEnergie_.start();
}

void Sleep::stopDormire() {
    game_.sho.set(key::dormendo, false);
    game_.sho.flush();
    timerRecuperaEnergie_.stop();
    pet_.eyes.reopen();
    pet_.mood.vaiABoccaNormale();
}

void Sleep::resume() {
    lampada_.setAlpha(0);
    // Dusk is frame 9, so the very next frame, 10, runs the Night handler and halts the light
    // there. That handler finds the pet already asleep and returns early, which is why the timer
    // is started here.
    luce_.gotoAndPlay(Light::Dusk);
    timerRecuperaEnergie_.start();
}

} // namespace dudezaru
