/*
 * Spreads each ItemList's compact prices and levels over a full-length list indexed by item
 * number, with -1 in the gaps.
 */
#include "data/Catalogue.h"

#include <algorithm>
#include <cstddef>

namespace dudezaru {
namespace {

constexpr int kNoItem = -1;
constexpr std::size_t kPriceEntries = 301;
constexpr std::size_t kLevelEntries = 101;

std::vector<int> listOf(std::size_t entries, int first, std::span<const int> values) {
    std::vector<int> list(entries, kNoItem);
    // The values must fit: first plus their count may not pass entries. The eight monocle levels,
    // from model 2, fill entries 2 to 9.
    std::ranges::copy(values, list.begin() + first);
    return list;
}

} // namespace

std::vector<CatalogueList> catalogueLists() {
    std::vector<CatalogueList> lists;
    for (const ItemList* items : kItemLists) {
        lists.push_back({items->pricesKey, listOf(kPriceEntries, items->first, items->prices)});
        if (!items->levelsKey.empty()) {
            lists.push_back({items->levelsKey, listOf(kLevelEntries, items->first, items->levels)});
        }
    }
    return lists;
}

} // namespace dudezaru
