#pragma once

#include "data/Catalogue.h"
#include "pet/figure/Outfit.h"

#include <span>

namespace dudezaru {

/// The model that stands for wearing nothing. It is owned from the start and never sold.
inline constexpr int kNoModel = 1;

/// One model of a category in one tint.
struct Article {
    int model = kNoModel;
    int tint = 0;
};

/// A kind of clothes, and its row of the catalogue.
struct Category {
    Garment garment;
    /// Its models, keys and tints.
    const ItemList& list;
    /// The instance name of the clip that pictures the models, in the shop and in the wardrobe.
    std::string_view item;
    /// Its button in their menus; glasses and monocles share one.
    std::string_view menuButton;

    /// The models are 1 to this.
    int models() const { return list.items; }
    ListKey<int> prices() const { return key::pricesOf(list); }
    ListKey<int> levels() const { return key::levelsOf(list); }
    /// By model; for the kinds that come in tints, by model and tint.
    ListKey<bool> owned() const { return key::ownedOf(list); }
    bool tinted() const { return list.tints > 0; }
    /// False for glasses on a one-eyed pet, and for monocles on any other.
    bool suits(const SaveRecord& sho) const;
    bool owns(const SaveRecord& sho, Article article) const;
    /// The next model owned in any tint, going round by `steps` (1 or -1); `model` if no other is.
    int nextOwned(const SaveRecord& sho, int model, int steps) const;
    /// Does not flush the record.
    void give(SaveRecord& sho, Article article) const;
};

inline constexpr std::size_t kCategories = 7;
/// In the order of their pages, which is the same in the shop and in the wardrobe.
std::span<const Category, kCategories> categories();

} // namespace dudezaru
