#pragma once

#include "platform/stage/Picture.h"

#include <vector>

namespace dudezaru {

struct Raster;

/// One step in the painting of a frame: a picture, or a bracket around steps that are tinted or
/// masked together. Places are in pixels.
struct PaintStep {
    enum class Kind { Picture, BeginGroup, BeginMask, EndGroup };

    Kind kind = Kind::Picture;
    /// The groups around a picture, and the masks.
    int depth = 0;

    std::uint64_t clip = 0;
    std::shared_ptr<const Picture> picture{};
    Matrix matrix{};
    double alpha = 1;
    Color current = 0;
    Rect scissor{};

    /// For a group, its own tint; for a picture, a mark that changes with the tints around it.
    Color tintColor = 0;
    double tint = 0;
    /// For `BeginGroup`, the index of its `EndGroup`; for `EndGroup`, whether it had a mask.
    std::size_t end = 0;
    bool masked = false;

    // Filled in by the painter.

    std::shared_ptr<const Raster> raster{};
    /// The raster is of another size, and stands in until a sharp one is drawn.
    bool soft = false;
    /// Frames since the step last moved, up to the number after which it counts as at rest.
    int framesStill = 0;
    /// It moved of late, and is drawn by a quicker filter than one at rest.
    bool moving = false;
    /// For the steps of a tinted group, from its start to its end: its pictures move, and each
    /// takes the group's tint on its own, in place of a group laid over all of them.
    bool tintedAlone = false;
    /// From the raster's pixels to the screen's.
    Matrix rasterMatrix{};
    /// What the step can touch; empty for one that cannot be seen.
    Rect area{};
    /// What it hides entirely.
    Rect solid{};
};

/// From back to front.
using DisplayList = std::vector<PaintStep>;

} // namespace dudezaru
