/*
 * Answers which clothes a pet may wear, which it owns and where a purchase is noted, from one
 * constant table and the save record. The rows hold no state of their own: the record is passed
 * in, and a row picks its keys from its catalogue list. Row order matters to the callers, which
 * turn a page's position into a row number.
 */
#include "city/Category.h"

#include "city/Controls.h"
#include "data/Catalogue.h"

#include <algorithm>

namespace dudezaru {
namespace {

// The order must match the browser pages in `CityPage`, since the row shown is found by
// subtracting frame numbers.
constexpr std::array<Category, kCategories> kTable{{
    {Garment::Glasses, kGlassesList, "occhiali", "cmdGotoOcchiali"},
    {Garment::Moustache, kMoustacheList, "baffi", "cmdGotoBaffi"},
    {Garment::Hat, kHatList, "Cappello", "cmdGotoCappelli"},
    {Garment::Monocle, kMonocleList, "monoocchiali", "cmdGotoOcchiali"},
    {Garment::Shirt, kShirtList, "Maglie", "cmdGotoMaglie"},
    {Garment::Jacket, kJacketList, "Giacche", "cmdGotoGiacche"},
    {Garment::Accessory, kAccessoryList, "Accessori", "cmdGotoAccessori"},
}};

} // namespace

std::span<const Category, kCategories> categories() {
    return kTable;
}

bool Category::suits(const SaveRecord& sho) const {
    return garment != (sho.get(key::isCiclope) ? Garment::Glasses : Garment::Monocle);
}

bool Category::owns(const SaveRecord& sho, Article article) const {
    return tinted() ? sho.get(owned(), article.model, article.tint)
                    : sho.get(owned(), article.model);
}

// Tints are searched too, so a model counts as owned if one of its tints is. With 5 models, going
// on from 5 tries 1 first, then 2, 3 and 4, and ends at 5 itself.
int Category::nextOwned(const SaveRecord& sho, int model, int steps) const {
    int next = model;
    for (int tried = 0; tried < models(); ++tried) {
        next = around(next, steps, models());
        // A kind in one colour has only tint 0.
        for (int tint = 0; tint < std::max(list.tints, 1); ++tint) {
            if (owns(sho, {next, tint})) {
                return next;
            }
        }
    }
    // Reached only if `model` itself is not owned either.
    return model;
}

void Category::give(SaveRecord& sho, Article article) const {
    if (tinted()) {
        sho.set(owned(), article.model, article.tint, true);
    } else {
        sho.set(owned(), article.model, true);
    }
}

} // namespace dudezaru
