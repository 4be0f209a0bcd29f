/*
 * Counts the panels that are on, so that overlapping ones hide things until the last has gone.
 */
#include "pet/room/Covers.h"

#include <utility>

namespace dudezaru {

void Covers::Cover::set(bool on) {
    // Setting the same state twice must not count twice, or the totals would never return to zero.
    if (std::exchange(on_, on) == on) {
        return;
    }
    const int change = on ? 1 : -1;
    covers_.popups_ += change;
    if (reach_ == Reach::Everything) {
        covers_.banner_ += change;
    }
    covers_.changed();
}

} // namespace dudezaru
