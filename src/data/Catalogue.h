#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace dudezaru {

/// Foods and medicines on sale, numbered from 1.
inline constexpr int NUMCIBO = 16;
inline constexpr int NUMMEDICINE = 10;

/// Glasses, monocles and moustaches are sold in tints 0, their own colours, to 3. The save record
/// keeps 7 tint slots for each of their models.
inline constexpr int kTintsSold = 4;
inline constexpr int kTintSlots = 7;

/// Clothes start at model 2, since model 1 is "nothing worn".
inline constexpr int kFirstModel = 2;

/// One kind of goods or clothes: what the catalogue asks for it, and the list in the save record of
/// what the player has of it.
struct ItemList {
    /// Units held by item (-1 is never owned), or for clothes owned flags by model, and by tint
    /// for the kinds that come in tints.
    std::string_view key{};
    /// The list holds the entries 0 to this.
    int last = 0;
    /// Tints sold of each model; 0 for goods and for clothes that come in one colour.
    int tints = 0;
    /// The items on sale or worn are 1 to this; for clothes, model 1 is nothing worn.
    int items = 0;
    /// The catalogue's price list, from item `first`; and for clothes the level each model needs.
    std::string_view pricesKey{};
    std::string_view levelsKey{};
    int first = 1;
    std::span<const int> prices{};
    std::span<const int> levels{};
};

namespace catalogue {

// clang-format off
inline constexpr std::array kFoodPrices{1, 1, 3, 1, 2, 2, 3, 5, 2, 4, 1, 2, 2, 3, 15, 15};
/// Below 0, a price in gems. Medicine 11 has a price but is never offered.
inline constexpr std::array kMedicinePrices{5, 9, 35, 35, -2, -2, -3, -3, -3, -2, 39};

inline constexpr std::array kGlassesPrices{19, 19, 29, 49, 49, 29, 45, 49, 29, 29, 39, 39, 39, 19, 29,
                                           39, 19, 29, 39, 49, 29, 39, 39, 29, 29, 29, 29, 39, 39, 39};
inline constexpr std::array kGlassesLevels{ 1,  5,  5,  5,  5, 10, 10, 10, 10, 15, 15, 15, 15, 15, 20,
                                           20, 20, 20, 25, 25, 25, 25, 25, 25, 25, 30, 30, 30, 30, 30};
inline constexpr std::array kMonoclePrices{19, 19, 29, 49, 49, 29, 45};
/// Model 9 needs a level, but has no price.
inline constexpr std::array kMonocleLevels{ 1,  5,  5,  5,  5, 10, 10, 10};
inline constexpr std::array kMoustachePrices{19, 19, 29, 49, 49, 29, 45, 49, 29, 29, 39, 39, 39};
inline constexpr std::array kMoustacheLevels{ 1,  5,  5,  5,  5, 10, 10, 10, 10, 15, 15, 15, 15};
inline constexpr std::array kHatPrices{19, 19, 29, 49, 49, 29, 45, 49, 29, 29, 39, 29, 29,
                                       129, 129, 129, 129, 129};
inline constexpr std::array kHatLevels{ 1,  5,  5,  5,  5, 10, 10, 10, 10, 15, 15,  5,  5,
                                        20,  20,  20,  20,  20};
inline constexpr std::array kAccessoryPrices{29, 29, 29, 29, 29, 29, 29, 29, 29};
inline constexpr std::array kAccessoryLevels{ 5,  5,  5,  5,  5,  5,  5,  5,  5};
inline constexpr std::array kShirtPrices{19, 19, 19, 19, 19, 19, 19, 19, 19, 24, 24, 24, 24, 24, 24, 24, 24, 24,
                                         39, 49, 29, 34, 39, 49, 29, 49, 29, 34, 24, 24, 24, 29, 89};
inline constexpr std::array kShirtLevels{ 5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,
                                         10, 20, 10, 15, 15, 20, 15, 20, 10, 15, 10, 10, 12, 20, 20};
inline constexpr std::array kJacketPrices{89, 89, 99, 89, 89, 89};
inline constexpr std::array kJacketLevels{10, 10, 12, 15, 15, 15};
// clang-format on

/// A row of clothes, whose models run from 2 to the last that has a price.
template <std::size_t Models>
constexpr ItemList clothes(ItemList row, const std::array<int, Models>& prices) {
    row.items = kFirstModel + static_cast<int>(Models) - 1;
    row.first = kFirstModel;
    row.prices = prices;
    return row;
}

} // namespace catalogue

inline constexpr ItemList kFoodList{.key = "ciboQt",
                                    .last = 300,
                                    .items = NUMCIBO,
                                    .pricesKey = "ciboPr",
                                    .prices = catalogue::kFoodPrices};
inline constexpr ItemList kMedicineList{.key = "medicinaQt",
                                        .last = 300,
                                        .items = NUMMEDICINE,
                                        .pricesKey = "medicinaPr",
                                        .prices = catalogue::kMedicinePrices};
inline constexpr ItemList kGlassesList = catalogue::clothes({.key = "occhialiPosseduti",
                                                             .last = 100,
                                                             .tints = kTintsSold,
                                                             .pricesKey = "occhialiPr",
                                                             .levelsKey = "occhialiMin",
                                                             .levels = catalogue::kGlassesLevels},
                                                            catalogue::kGlassesPrices);
inline constexpr ItemList kMonocleList = catalogue::clothes({.key = "monoocchialiPosseduti",
                                                             .last = 100,
                                                             .tints = kTintsSold,
                                                             .pricesKey = "monoocchialiPr",
                                                             .levelsKey = "monoocchialiMin",
                                                             .levels = catalogue::kMonocleLevels},
                                                            catalogue::kMonoclePrices);
inline constexpr ItemList kMoustacheList =
    catalogue::clothes({.key = "baffiPosseduti",
                        .last = 100,
                        .tints = kTintsSold,
                        .pricesKey = "baffiPr",
                        .levelsKey = "baffiMin",
                        .levels = catalogue::kMoustacheLevels},
                       catalogue::kMoustachePrices);
inline constexpr ItemList kHatList = catalogue::clothes({.key = "CappelliPosseduti",
                                                         .last = 200,
                                                         .pricesKey = "CappelloPr",
                                                         .levelsKey = "CappelloMin",
                                                         .levels = catalogue::kHatLevels},
                                                        catalogue::kHatPrices);
inline constexpr ItemList kAccessoryList =
    catalogue::clothes({.key = "AccessoriPosseduti",
                        .last = 200,
                        .pricesKey = "AccessoriPr",
                        .levelsKey = "AccessoriMin",
                        .levels = catalogue::kAccessoryLevels},
                       catalogue::kAccessoryPrices);
inline constexpr ItemList kShirtList = catalogue::clothes({.key = "MagliePosseduti",
                                                           .last = 300,
                                                           .pricesKey = "MagliePr",
                                                           .levelsKey = "MaglieMin",
                                                           .levels = catalogue::kShirtLevels},
                                                          catalogue::kShirtPrices);
inline constexpr ItemList kJacketList = catalogue::clothes({.key = "GiacchePosseduti",
                                                            .last = 300,
                                                            .pricesKey = "GiacchePr",
                                                            .levelsKey = "GiaccheMin",
                                                            .levels = catalogue::kJacketLevels},
                                                           catalogue::kJacketPrices);

/// The lists in the order of the catalogue: the goods, then the clothes.
inline constexpr std::array kGoodsLists{&kFoodList, &kMedicineList};
inline constexpr std::array kClothesLists{&kGlassesList, &kMonocleList,   &kMoustacheList,
                                          &kHatList,     &kAccessoryList, &kShirtList,
                                          &kJacketList};
inline constexpr auto kItemLists = [] {
    std::array<const ItemList*, kGoodsLists.size() + kClothesLists.size()> lists{};
    std::ranges::copy(kClothesLists, std::ranges::copy(kGoodsLists, lists.begin()).out);
    return lists;
}();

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
