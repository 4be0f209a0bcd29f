#include "games/Launcher.h"

namespace dudezaru {

Launcher::Launcher(const GameContext& game, const BuildSettings& settings) {
    const bool iOS = game.platform.facts.iOS;
    if (const auto& address = iOS ? settings.promo1IosUrl : settings.promo1AndroidUrl;
        !address.empty()) {
        offers_.push_back({Page::FirstPromotion, address});
    }
    if (!settings.promo2IosUrl.empty()) {
        offers_.push_back({Page::SecondPromotion, iOS ? settings.promo2IosUrl : ""});
    }

    game.root["schermoTV"].whenMade("launcher", [this](Clip& launcher) {
        launcher["cmdGiocoInd"].onTap([this, &launcher] { turnTo(launcher, shown_ - 1); });
        launcher["cmdGiocoAva"].onTap([this, &launcher] { turnTo(launcher, shown_ + 1); });
        launcher["cmdPlay"].onTap([this] { fcmdPlay(); });
        turnTo(launcher, 0);
    });
}

void Launcher::turnTo(Clip& launcher, std::size_t index) {
    launcher.gotoAndStop(offers_.at(index).page);
    shown_ = index;
    launcher["cmdGiocoInd"].setVisible(index > 0);
    launcher["cmdGiocoAva"].setVisible(index + 1 < offers_.size());
    // The pages beside this one are small, and a turn comes sooner than a game is chosen, so they
    // are drawn ahead before the game that this page offers.
    for (const std::size_t beside : {index - 1, index + 1}) {
        if (beside < offers_.size()) {
            launcher.preload(offers_[beside].page, offers_[beside].page);
        }
    }
    pageShown(offers_[index].page);
}

void Launcher::fcmdPlay() const {
    const Offer& offer = offers_[shown_];
    if (offer.page < Page::FirstPromotion) {
        gameChosen(offer.page);
    } else {
        promotionChosen(offer.address);
    }
}

} // namespace dudezaru
