/*
 * Shows one hint per room by keeping the overlay's frame in step with the room, and marks in seen_
 * the rooms whose frames have come up. varTutorial is raised by start() and lowered once the set
 * is full and one more room is entered.
 */
#include "pet/room/Tutorial.h"

namespace dudezaru {

Tutorial::Tutorial(const GameContext& game, Rooms& rooms, StatusBar& bar)
    : game_(game), bar_(bar), overlay_(game.root["_tutorial"]) {
    setHintsShown(false);
    for (std::size_t index = 0; index < seen_.size(); ++index) {
        // Frames count from 1 and the bits from 0, so frame 5 marks bit 4.
        overlay_.onFrame(static_cast<int>(index) + 1, [this, index] { enterRoom(index); });
    }
    enterRoom(0);
    rooms.laidOut.connect([this](Room room) { overlay_.gotoAndStop(room); });

    for (const char* name : {"_t4IMG", "_t5IMG"}) {
        overlay_.whenMade(name, [this](Clip& card) { card.onTap([this, &card] { hide(card); }); });
    }
    Clip& hint = game.root["barra.shop.tutorialCity"];
    hint["exitTutorialCity"].onTap([this, &hint] {
        game_.sounds.tap();
        hint.hide();
    });
}

void Tutorial::start() {
    game_.flags.varTutorial = true;
    setHintsShown(true);
}

void Tutorial::restart() {
    start();
    // Follows start(), because fcmdShop() hides the menu hint that start() has just shown. In the
    // other order that hint would stay up.
    bar_.fcmdShop();
    seen_.reset();
}

void Tutorial::dismiss(std::string_view hint) {
    if (Clip* shown = overlay_.find(hint)) {
        hide(*shown);
    }
}

void Tutorial::enterRoom(std::size_t index) {
    // Checked first, so that the last hint stays until its room is left.
    if (seen_.all()) {
        game_.flags.varTutorial = false;
        hide(overlay_);
    }
    seen_.set(index);
}

void Tutorial::hide(Clip& hint) {
    hint.hide();
    cardsChanged();
}

void Tutorial::setHintsShown(bool shown) {
    for (const char* path : {"_tutorial", "barra._tutorialMenu", "barra.shop.tutorialCity"}) {
        game_.root[path].setVisible(shown);
    }
    cardsChanged();
}

} // namespace dudezaru
