/*
 * Covers the popups for as long as the level card is up: show() sets the cover before the card
 * appears, and close() lifts it once the card is hidden.
 */
#include "pet/needs/LevelCard.h"

namespace dudezaru {

LevelCard::LevelCard(const GameContext& game, Covers& covers)
    : game_(game), card_(game.root["popUpLevel"]), cover_(covers.cover(Covers::Reach::Popups)) {
    card_["cmdClose"].onTap([this] { close(); });
}

void LevelCard::show(int level) {
    card_["txtLevel.txt"].setText(std::to_string(level));
    cover_.set(true);
    card_.show();
    game_.tweens.fromTo(card_, Prop::Alpha, 0, 1, {.time = 1s});
}

void LevelCard::close() {
    card_.hide();
    cover_.set(false);
}

} // namespace dudezaru
