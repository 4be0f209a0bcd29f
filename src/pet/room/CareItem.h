#pragma once

#include "pet/figure/Pet.h"

namespace dudezaru {

/// Food, soap or medicine: a thing that the player carries to the pet and that returns to its
/// place.
class CareItem {
public:
    CareItem(const GameContext& game, Pet& pet, std::string_view name, Point rest);

    /// Sticks the item to the finger. Refused while it slides back and while the pet eats or
    /// sleeps.
    bool pickUp();
    /// Both let go of the item.
    void putBack();
    void slideBack();

    bool within(const Rect& box) const { return box.contains(clip.position()); }

    Clip& clip;

private:
    void letGo();

    const GameContext& game_;
    Pet& pet_;
    Point rest_;
};

} // namespace dudezaru
