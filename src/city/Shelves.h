#pragma once

#include "platform/stage/Clip.h"

namespace dudezaru {

/// Fills the shelves `scaf01` to `scaf16` of a shop with items 1 to `count` and hides the rest.
/// `tapped` is given the number of the item.
void stockShelves(Clip& shop, int count, const std::function<void(int)>& tapped);

} // namespace dudezaru
