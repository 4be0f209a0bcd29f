#include "platform/stage/Damage.h"

#include <algorithm>

namespace dudezaru {

void Damage::add(Rect part) {
    // Each rectangle costs about as much as this many pixels, so near neighbours are joined.
    constexpr double kOverhead = 2000;
    if (part.empty()) {
        return;
    }
    const auto joins = [&](const Rect& other) {
        return other.overlaps(part) ||
               other.united(part).area() < other.area() + part.area() + kOverhead;
    };
    for (auto other = std::find_if(parts_.begin(), parts_.end(), joins); other != parts_.end();
         other = std::find_if(parts_.begin(), parts_.end(), joins)) {
        part = part.united(*other);
        parts_.erase(other);
    }
    parts_.push_back(part);
}

} // namespace dudezaru
