#pragma once

#include <string_view>
#include <vector>

namespace dudezaru {

/// Foods and medicines on sale, numbered from 1.
inline constexpr int NUMCIBO = 16;
inline constexpr int NUMMEDICINE = 10;

/// A price or minimum-level list, indexed by item number, and the save key it is kept under.
/// Prices are in coins, but for a medicine price below 0, which counts gems. Where no item has
/// the number, the entry is -1.
struct CatalogueList {
    std::string_view key;
    std::vector<int> values;
};

/// The nine price lists (entries 0 to 300) and the seven level lists (entries 0 to 100).
std::vector<CatalogueList> catalogueLists();

} // namespace dudezaru
