/*
 * Keeps the item clip's frame equal to the number of the chosen item, so shown() needs no variable
 * of its own. The arrows and each layout of the shelf's room go through step(), which looks for
 * the next number in stock. When nothing is in stock, the item and its arrows give way to the
 * sign.
 */
#include "pet/room/StockSelector.h"

#include <algorithm>

namespace dudezaru {

StockSelector::StockSelector(const GameContext& game, Rooms& rooms, const Shelf& shelf)
    : game_(game), shelf_(shelf), item_(game.root[shelf.item]),
      selector_(game.root[shelf.selector]) {
    const auto wire = [this](std::string_view arrow, int direction) {
        selector_[arrow].onTap([this, direction] {
            game_.sounds.tap();
            step(shown(), direction);
        });
    };
    wire("cmdAvanti", 1);
    wire("cmdIndietro", -1);
    rooms.laidOut.connect([this](Room room) {
        updateVisibility();
        if (room == shelf_.room) {
            // Starting from the last item and going forward wraps to 1, so the room opens on the
            // lowest number in stock.
            step(shelf_.count, 1);
        }
    });
    // What the layout will show: the first item in stock with its arrows, or the sign.
    rooms.preloading.connect([this](Room room) {
        if (room != shelf_.room) {
            return;
        }
        if (const auto first = nextInStock(shelf_.count, 1)) {
            item_.preload(*first, *first);
            selector_.preload();
        } else {
            game_.root[shelf_.sign].preload();
        }
    });
}

void StockSelector::useOne() {
    // Raising the stock to at least 1 before subtracting keeps it from going negative: 3 becomes
    // 2, and 0 stays 0. The item stays on show at zero as long as another is in stock.
    game_.sho.set(shelf_.stock, shown(), std::max(stockOf(shown()), 1) - 1);
    game_.sho.flush();
    updateQt();
    updateVisibility();
}

std::optional<int> StockSelector::nextInStock(int number, int direction) const {
    for (int tried = 0; tried < shelf_.count; ++tried) {
        // Goes round within 1 to count. With count 5, forward from 5 gives 9 % 5 + 1...
        number = (number - 1 + direction + shelf_.count) % shelf_.count + 1;
        if (stockOf(number) > 0) {
            return number;
        }
    }
    return std::nullopt;
}

void StockSelector::step(int from, int direction) {
    if (const auto next = nextInStock(from, direction)) {
        item_.gotoAndStop(*next);
        updateQt();
    } else {
        updateVisibility();
    }
}

void StockSelector::updateQt() {
    selector_["txtQt.txt"].setText(std::to_string(stockOf(shown())));
}

void StockSelector::updateVisibility() {
    const bool here = currentRoom(game_.root) == shelf_.room;
    // The starting number does not matter here, since the search tries the whole shelf before
    // giving up.
    const bool stocked = nextInStock(1, 1).has_value();
    item_.setVisible(here && stocked);
    selector_.setVisible(here && stocked);
    game_.root[shelf_.sign].setVisible(here && !stocked);
}

} // namespace dudezaru
