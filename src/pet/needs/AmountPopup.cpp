#include "pet/needs/AmountPopup.h"

#include "pet/needs/NeedRules.h"

namespace dudezaru {
namespace {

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
        sottrai_ = false;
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
    somma_ = wholePart(static_cast<double>(somma_) + amount);
    sottrai_ = sottrai_ || spent;
    continuaSoldi_.cancel();
    popup_.gotoAndPlay(Phase::Entrance);
    // The last run may have been fading out.
    game_.tweens.stop(popup_["moneta"]);
    popup_["moneta"].setAlpha(1);
}

void AmountPopup::standAt(Clip* spot) {
    popup_.setPosition(spot != nullptr ? game_.root.toLocal(spot->toStage({})) : home_);
    popup_.setScale(spot != nullptr ? spot->scaleX() : homeScale_);
}

void AmountPopup::setCovered(bool covered) {
    popup_.setVisible(!covered);
}

void AmountPopup::showAmount() {
    const Timing fadeIn{.time = 800ms, .ease = Ease::StrongOut};
    for (const char* name : kTexts) {
        popup_[name]["txt"].setText((sottrai_ ? "-" : "+") + std::to_string(somma_));
        game_.tweens.fromTo(popup_[name], Prop::Alpha, 0, 1, fadeIn);
    }
    if (Clip* doubled = popup_.find("xDue")) {
        game_.tweens.fromTo(*doubled, Prop::Alpha, 0, sottrai_ ? 0 : 1, fadeIn);
    }
    continuaSoldi_.once(4500ms, [this] { fadeOut(); });
}

void AmountPopup::fadeOut() {
    for (const char* name : {"txtSoldi1", "txtSoldi2", "moneta", "xDue"}) {
        if (Clip* part = popup_.find(name)) {
            game_.tweens.to(*part, Prop::Alpha, 0, {.time = 500ms, .ease = Ease::StrongOut});
        }
    }
    popup_.play();
}

} // namespace dudezaru
