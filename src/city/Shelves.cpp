/*
 * Pairs the shelves of a shop page with its goods.
 */
#include "city/Shelves.h"

#include "city/Controls.h"

namespace dudezaru {

void stockShelves(Clip& shop, int count, const std::function<void(int)>& tapped) {
    constexpr int kShelves = 16;
    for (int item = 1; item <= kShelves; ++item) {
        Clip& shelf = shop[numbered("scaf", item)];
        shelf.gotoAndStop(item);
        shelf["merce"].gotoAndStop(item);
        shelf.setVisible(item <= count);
        // Takes its own copy of `tapped`, as the handler outlives this call.
        shelf.onTap([tapped, item] { tapped(item); });
    }
}

} // namespace dudezaru
