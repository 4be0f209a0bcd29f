/*
 * Checks the catalogue's value lists in two passes: first the shape they share, then single
 * entries that break the pattern around them.
 */
#include "data/Catalogue.h"

#include <gtest/gtest.h>
#include <map>

namespace dudezaru {
namespace {

TEST(Catalogue, PricesAndLevelsHaveTheirOddOnesOut) {
    std::map<std::string_view, std::vector<int>> lists;
    for (const CatalogueList& list : catalogueLists()) {
        // emplace drops a second list with the same key, so the count of 16 below would fall short
        // if two of sixteen lists shared one.
        lists.emplace(list.key, list.values);
    }
    ASSERT_EQ(lists.size(), 16);
    for (const auto& [key, values] : lists) {
        SCOPED_TRACE(key);
        // Items index their list directly, so 301 prices cover items 0 to 300 and 101 levels cover
        // items 0 to 100.
        EXPECT_EQ(values.size(), key.ends_with("Min") ? 101 : 301);
        EXPECT_EQ(values.at(0), -1);
        if (key != "ciboPr" && key != "medicinaPr") {
            EXPECT_EQ(values.at(1), -1) << "model 1 is nothing worn";
        }
    }

    struct Entry {
        std::string_view key;
        std::size_t item;
        int value;
    };
    for (const auto& [key, item, value] : std::initializer_list<Entry>{
             // A monocle that needs a level but is not on sale.
             {"monoocchialiPr", 8, 45},
             {"monoocchialiPr", 9, -1},
             {"monoocchialiMin", 9, 10},
             {"CappelloMin", 12, 15},
             {"CappelloMin", 13, 5},
             {"CappelloMin", 14, 5},
             {"CappelloPr", 19, 129},
             // Medicines 5 to 10 cost gems; 11 has a price but is never offered.
             {"medicinaPr", 4, 35},
             {"medicinaPr", 5, -2},
             {"medicinaPr", 9, -3},
             {"medicinaPr", 10, -2},
             {"medicinaPr", 11, 39},
             {"medicinaPr", 12, -1},
             {"ciboPr", NUMCIBO, 15},
             {"ciboPr", NUMCIBO + 1, -1},
             {"occhialiMin", 31, 30},
             {"MagliePr", 34, 89},
             {"MaglieMin", 32, 12},
             {"GiaccheMin", 7, 15},
         }) {
        // at() throws for an unknown key or an item past the end, so a misspelt row fails here.
        EXPECT_EQ(lists.at(key).at(item), value) << key << '[' << item << ']';
    }
}

} // namespace
} // namespace dudezaru
