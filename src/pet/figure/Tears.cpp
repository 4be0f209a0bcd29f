/*
 * Lets tears fall from both eyes while the pet cries. Each eye has a timer of its own, and each
 * drop draws that timer's next wait anew, so the two sides fall out of step. Ending the crying
 * stops both timers, hides the drops and puts them back at the height they start from.
 */
#include "pet/figure/Tears.h"

namespace dudezaru {
namespace {

constexpr double kWellY = 128;
constexpr double kDryY = 170;

} // namespace

Tears::Tears(const GameContext& game, Figure& figure, const Eyes& eyes, Pause& pause)
    : game_(game), eyes_(eyes), lacrimaSX_(figure.body["lacrimaSX"]),
      lacrimaDX_(figure.body["lacrimaDX"]),
      timerLacrimeSX_(game.scheduler, drawWait(), [this] { shed(lacrimaSX_, timerLacrimeSX_); }),
      timerLacrimeDX_(game.scheduler, drawWait(), [this] { shed(lacrimaDX_, timerLacrimeDX_); }) {
    for (Clip* tear : {&lacrimaSX_, &lacrimaDX_}) {
        tear->stopAt(tear->frames());
    }
    pause.govern(timerLacrimeSX_);
    pause.govern(timerLacrimeDX_);
}

void Tears::setCrying(bool crying) {
    if (crying) {
        timerLacrimeSX_.start();
        timerLacrimeDX_.start();
        return;
    }
    timerLacrimeSX_.stop();
    timerLacrimeDX_.stop();
    for (Clip* tear : {&lacrimaSX_, &lacrimaDX_}) {
        tear->hide();
        tear->setY(kWellY);
    }
}

void Tears::shed(Clip& tear, Timer& timer) {
    // With the eyes shut or the pet asleep no tear falls, and the timer keeps the wait it had.
    if (!eyes_.open() || game_.sho.get(key::dormendo)) {
        return;
    }
    timer.setDelay(drawWait());
    tear.show();
    tear.gotoAndPlay(1);
    game_.tweens.fromTo(tear, {{Prop::Y, kWellY, kDryY}, {Prop::Alpha, 0.7, 0}},
                        {.time = 2s, .ease = Ease::StrongIn});
}

Millis Tears::drawWait() {
    // A draw of 0.5 gives 2 + 0.5 * 8 = 6 seconds.
    return 2s + game_.random.next() * 8s;
}

} // namespace dudezaru
