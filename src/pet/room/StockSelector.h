#pragma once

#include "pet/room/Rooms.h"

namespace dudezaru {

/// Steps through the foods or medicines in stock, or shows a sign when there is none.
class StockSelector {
public:
    struct Shelf {
        Room room;
        ListKey<int> stock;
        /// Items are numbered from 1 to this.
        int count;
        /// Instance names: the item, whose frame is its number; the arrows; the empty sign.
        std::string_view item;
        std::string_view selector;
        std::string_view sign;
    };

    StockSelector(const GameContext& game, Rooms& rooms, const Shelf& shelf);

    int shown() const { return item_.frame(); }
    bool shownInStock() const { return stockOf(shown()) > 0; }
    /// Takes one unit of the shown item, and flushes.
    void useOne();

private:
    int stockOf(int number) const { return game_.sho.get(shelf_.stock, number); }
    /// The first item in stock after `number` in `direction` (1 or -1), going round.
    std::optional<int> nextInStock(int number, int direction) const;
    void step(int from, int direction);
    void updateQt();
    void updateVisibility();

    const GameContext& game_;
    Shelf shelf_;
    Clip& item_;
    Clip& selector_;
};

} // namespace dudezaru
