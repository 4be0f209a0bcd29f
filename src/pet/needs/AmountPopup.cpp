/*
 * Adds up amounts that come in quick succession and shows them as one change. Each show() adds to
 * the sum and restarts the clip; its frames then print the sum, ring the chimes and hold, until a
 * delay fades the parts and lets the clip run on. Reaching the idle frame clears the sum, which
 * ends the run.
 */
#include "pet/needs/AmountPopup.h"

#include "pet/needs/NeedRules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace dudezaru {
namespace {

// The values are frame numbers of the popup's clip.
enum class Phase { Idle = 1, Entrance = 2, Amount = 16, Hold = 76 };

constexpr std::array kChimeFrames{37, 55, 67};
/// Two copies of the amount, one over the other.
constexpr std::array kTexts{"txtSoldi1", "txtSoldi2"};

} // namespace

AmountPopup::AmountPopup(const GameContext& game, Clip& popup)
    : game_(game), popup_(popup), home_(popup.position()), homeScale_(popup.scaleX()),
      continuaSoldi_(game.scheduler) {
    const auto chime = [this] { game_.sounds.effect("_coin"); };
    popup.onFrame(Phase::Idle, [this] {
        somma_ = 0;
        spent_ = false;
        popup_.stop();
    });
    popup.onFrame(Phase::Amount, [this] { showAmount(); });
    for (const int frame : kChimeFrames) {
        popup.onFrame(frame, chime);
    }
    popup.onFrame(Phase::Hold, [this, chime] {
        chime();
        popup_.stop();
    });
}

void AmountPopup::show(int amount, bool spent) {
    // Kept off INT_MIN: showAmount() writes the size with std::abs, which overflows on INT_MIN.
    constexpr int kMost = std::numeric_limits<int>::max();
    // Negated as a double, since an int cannot hold the negative of INT_MIN.
    const double change = spent ? -static_cast<double>(amount) : amount;
    // A spend of 30 and then a gain of 50 within one run make -30 + 50 = 20, shown as +20.
    somma_ = std::clamp(wholePart(somma_ + change), -kMost, kMost);
    spent_ = spent_ || spent;
    // A fade still pending from the earlier amount would cut the restarted run short.
    continuaSoldi_.cancel();
    popup_.gotoAndPlay(Phase::Entrance);
    // The last run may have been fading out.
    game_.tweens.stop(popup_["moneta"]);
    popup_["moneta"].setAlpha(1);
}

void AmountPopup::standAt(Clip* spot) {
    // The spot may lie deep inside other clips, so its origin goes by way of the stage into the
    // root's coordinates.
    popup_.setPosition(spot != nullptr ? game_.root.toLocal(spot->toStage({})) : home_);
    popup_.setScale(spot != nullptr ? spot->scaleX() : homeScale_);
}

void AmountPopup::setCovered(bool covered) {
    popup_.setVisible(!covered);
}

void AmountPopup::showAmount() {
    const Timing fadeIn{.time = 800ms, .ease = Ease::StrongOut};
    const std::string shown = (somma_ < 0 ? "-" : "+") + std::to_string(std::abs(somma_));
    for (const char* name : kTexts) {
        popup_[name]["txt"].setText(shown);
        game_.tweens.fromTo(popup_[name], Prop::Alpha, 0, 1, fadeIn);
    }
    // A spend met by an equal gain leaves nothing gained.
    const bool gained = somma_ > 0 || (somma_ == 0 && !spent_);
    // Not every popup has this badge, so it is looked up with find(). Without a gain it is held at
    // alpha 0.
    if (Clip* doubled = popup_.find("xDue")) {
        game_.tweens.fromTo(*doubled, Prop::Alpha, 0, gained ? 1 : 0, fadeIn);
    }
    continuaSoldi_.once(4500ms, [this] { fadeOut(); });
}

void AmountPopup::fadeOut() {
    for (const char* name : {"txtSoldi1", "txtSoldi2", "moneta", "xDue"}) {
        if (Clip* part = popup_.find(name)) {
            game_.tweens.to(*part, Prop::Alpha, 0, {.time = 500ms, .ease = Ease::StrongOut});
        }
    }
    // Leaves the hold, so that the clip can go on to the idle frame and reset the run.
    popup_.play();
}

} // namespace dudezaru
