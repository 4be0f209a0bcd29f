/*
 * Turns the soap's movements into cleaning. A press picks it up, movements over the pet raise
 * bubbles and add to its hygiene, and the release saves, slides the soap back and starts the wait
 * before the foam clears.
 */
#include "pet/room/Washing.h"

namespace dudezaru {
namespace {

constexpr Rect kWashBox{131, 432, 275, 290};

enum class Foam { Resting = 1, Clearing };

} // namespace

Washing::Washing(const GameContext& game, Pet& pet, Needs& needs, Tutorial& tutorial, Pause& pause)
    : game_(game), pet_(pet), needs_(needs), sapone_(game, pet, "sapone", kSoapRest),
      schermoBolla_(game.root["schermoBolla"]),
      timerFineLavaggio_(
          game.scheduler, 1200ms, [this] { schermoBolla_.gotoAndPlay(Foam::Clearing); },
          Timer::kOnce) {
    schermoBolla_.stopAt(Foam::Resting);
    sapone_.clip.onPress([this, &tutorial] {
        // If the soap is not picked up, the pet does not count as being washed and the hint stays.
        if (sapone_.pickUp()) {
            pet_.doing.lavando = true;
            tutorial.dismiss("_tLava");
        }
    });
    sapone_.clip.onMove([this] { fMuoviSapone(); });
    sapone_.clip.onRelease([this] { fLasciaSapone(); });
    pause.govern(timerFineLavaggio_);
}

void Washing::fMuoviSapone() {
    if (!sapone_.within(kWashBox)) {
        return;
    }
    pet_.eyes.holdShut();
    // Chance spreads the cleaning over the rubbing: at 0.19 times 0.5, a hundred movements inside
    // the box add about 9.5 on average.
    if (game_.random.chance(0.19)) {
        raiseBubble();
        needs_.aggiungiIgiene(0.5);
    }
}

void Washing::fLasciaSapone() {
    pet_.doing.lavando = false;
    // Counts anew from each release, so the foam clears 1.2 seconds after the latest one.
    timerFineLavaggio_.restart();
    sapone_.slideBack();
    pet_.eyes.blink();
    game_.sho.flush();
}

void Washing::raiseBubble() {
    // Called once for each axis, so the two offsets vary independently. A draw of 0.5 gives 70 *
    // 0.5 - 35 = 0 and puts the bubble exactly 40 right of and 50 below the soap's position.
    const auto scatter = [this] { return 70 * game_.random.next() - 35; };
    const Point place = sapone_.clip.position() + Point{40 + scatter(), 50 + scatter()};
    Clip& bubble = schermoBolla_["schermoBolla"].add("room/soap-bubble.svg");
    bubble.setPosition(place);
    game_.tweens.fromTo(bubble, Prop::Scale, 0.01, 1.4, {.time = 1500ms, .ease = Ease::ElasticOut});
    // The bubble removes itself when it has faded, so long rubbing does not pile up invisible
    // clips.
    game_.tweens.to(bubble, {{Prop::Y, place.y + 40}, {Prop::Alpha, 0}},
                    {.time = 1s, .ease = Ease::StrongIn, .done = [&bubble] { bubble.remove(); }});
}

} // namespace dudezaru
