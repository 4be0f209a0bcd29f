#include "city/Category.h"

#include "city/Controls.h"
#include "data/Catalogue.h"

namespace dudezaru {
namespace {

constexpr std::array<Category, kCategories> kTable{{
    {Garment::Glasses, kGlassesList.items, "occhiali", "cmdGotoOcchiali", key::occhialiPr,
     key::occhialiMin, key::occhialiPosseduti},
    {Garment::Moustache, kMoustacheList.items, "baffi", "cmdGotoBaffi", key::baffiPr, key::baffiMin,
     key::baffiPosseduti},
    {Garment::Hat, kHatList.items, "Cappello", "cmdGotoCappelli", key::CappelloPr, key::CappelloMin,
     key::CappelliPosseduti},
    {Garment::Monocle, kMonocleList.items, "monoocchiali", "cmdGotoOcchiali", key::monoocchialiPr,
     key::monoocchialiMin, key::monoocchialiPosseduti},
    {Garment::Shirt, kShirtList.items, "Maglie", "cmdGotoMaglie", key::MagliePr, key::MaglieMin,
     key::MagliePosseduti},
    {Garment::Jacket, kJacketList.items, "Giacche", "cmdGotoGiacche", key::GiacchePr,
     key::GiaccheMin, key::GiacchePosseduti},
    {Garment::Accessory, kAccessoryList.items, "Accessori", "cmdGotoAccessori", key::AccessoriPr,
     key::AccessoriMin, key::AccessoriPosseduti},
}};

} // namespace

std::span<const Category, kCategories> categories() {
    return kTable;
}

bool Category::suits(const SaveRecord& sho) const {
    return garment != (sho.get(key::isCiclope) ? Garment::Glasses : Garment::Monocle);
}

bool Category::owns(const SaveRecord& sho, Article article) const {
    return tinted() ? sho.get(owned, article.model, article.tint) : sho.get(owned, article.model);
}

int Category::nextOwned(const SaveRecord& sho, int model, int steps) const {
    int next = model;
    for (int tried = 0; tried < models; ++tried) {
        next = around(next, steps, models);
        for (int tint = 0; tint < kTints; ++tint) {
            if (owns(sho, {next, tint})) {
                return next;
            }
        }
    }
    return model;
}

void Category::give(SaveRecord& sho, Article article) const {
    if (tinted()) {
        sho.set(owned, article.model, article.tint, true);
    } else {
        sho.set(owned, article.model, true);
    }
}

} // namespace dudezaru
