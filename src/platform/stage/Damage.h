#pragma once

#include "platform/stage/Geometry.h"

#include <vector>

namespace dudezaru {

/// The parts of the screen that must be painted anew, as a few rectangles that do not overlap.
class Damage {
public:
    void add(Rect part);
    const std::vector<Rect>& parts() const { return parts_; }

private:
    std::vector<Rect> parts_;
};

} // namespace dudezaru
