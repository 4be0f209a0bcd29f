#include "data/Catalogue.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace dudezaru {
namespace {

constexpr int kNoItem = -1;
constexpr std::size_t kPriceEntries = 301;
constexpr std::size_t kLevelEntries = 101;

/// Clothes start at model 2, since model 1 is "nothing worn".
constexpr int kFirstGood = 1;
constexpr int kFirstModel = 2;

std::vector<int> listOf(std::size_t entries, int first, std::initializer_list<int> values) {
    std::vector<int> list(entries, kNoItem);
    std::ranges::copy(values, list.begin() + first);
    return list;
}

std::vector<int> goodsPrices(std::initializer_list<int> values) {
    return listOf(kPriceEntries, kFirstGood, values);
}

std::vector<int> modelPrices(std::initializer_list<int> values) {
    return listOf(kPriceEntries, kFirstModel, values);
}

std::vector<int> modelLevels(std::initializer_list<int> values) {
    return listOf(kLevelEntries, kFirstModel, values);
}

} // namespace

std::vector<CatalogueList> catalogueLists() {
    // clang-format off
    return {
        {"ciboPr",          goodsPrices({1, 1, 3, 1, 2, 2, 3, 5, 2, 4, 1, 2, 2, 3, 15, 15})},
        {"medicinaPr",      goodsPrices({5, 9, 35, 35, -2, -2, -3, -3, -3, -2, 39})},

        {"occhialiPr",      modelPrices({19, 19, 29, 49, 49, 29, 45, 49, 29, 29, 39, 39, 39, 19, 29,
                                         39, 19, 29, 39, 49, 29, 39, 39, 29, 29, 29, 29, 39, 39, 39})},
        {"occhialiMin",     modelLevels({ 1,  5,  5,  5,  5, 10, 10, 10, 10, 15, 15, 15, 15, 15, 20,
                                         20, 20, 20, 25, 25, 25, 25, 25, 25, 25, 30, 30, 30, 30, 30})},

        {"monoocchialiPr",  modelPrices({19, 19, 29, 49, 49, 29, 45})},
        {"monoocchialiMin", modelLevels({ 1,  5,  5,  5,  5, 10, 10, 10})},

        {"baffiPr",         modelPrices({19, 19, 29, 49, 49, 29, 45, 49, 29, 29, 39, 39, 39})},
        {"baffiMin",        modelLevels({ 1,  5,  5,  5,  5, 10, 10, 10, 10, 15, 15, 15, 15})},

        {"CappelloPr",      modelPrices({19, 19, 29, 49, 49, 29, 45, 49, 29, 29, 39, 29, 29,
                                         129, 129, 129, 129, 129})},
        {"CappelloMin",     modelLevels({ 1,  5,  5,  5,  5, 10, 10, 10, 10, 15, 15,  5,  5,
                                          20,  20,  20,  20,  20})},

        {"AccessoriPr",     modelPrices({29, 29, 29, 29, 29, 29, 29, 29, 29})},
        {"AccessoriMin",    modelLevels({ 5,  5,  5,  5,  5,  5,  5,  5,  5})},

        {"MagliePr",        modelPrices({19, 19, 19, 19, 19, 19, 19, 19, 19, 24, 24, 24, 24, 24, 24, 24, 24, 24,
                                         39, 49, 29, 34, 39, 49, 29, 49, 29, 34, 24, 24, 24, 29, 89})},
        {"MaglieMin",       modelLevels({ 5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,
                                         10, 20, 10, 15, 15, 20, 15, 20, 10, 15, 10, 10, 12, 20, 20})},

        {"GiacchePr",       modelPrices({89, 89, 99, 89, 89, 89})},
        {"GiaccheMin",      modelLevels({10, 10, 12, 15, 15, 15})},
    };
    // clang-format on
}

} // namespace dudezaru
