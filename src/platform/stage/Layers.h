#pragma once

#include "platform/stage/DisplayList.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace dudezaru {

struct Raster;

/// The pictures of one figure that turn together, such as the pet's body and all that sits on it,
/// drawn upright into a layer that is filtered once onto the screen rather than once for each of
/// them. The layers are planned once a frame, for the whole list, and composing each part of the
/// screen draws what was planned.
///
/// A picture joins the layer of the one it lies on once it has lain still on it for some frames;
/// what it lay on in the frame before is learnt from the painter, which matches the steps of one
/// frame with those of the next. What is remembered names its rasters by `weak_ptr`, which keeps
/// each raster's control block, not its pixels: a raster drawn anew where a freed one lay has
/// another, and is never taken for the freed one.
class Layers {
public:
    /// For `plan`: a step that showed in no step of the list planned last.
    static constexpr std::size_t kNew = std::numeric_limits<std::size_t>::max();

    /// Where a layer lies on the screen.
    struct Shown {
        const Image* image;
        /// From its pixels to the screen's.
        Matrix matrix;
        /// All that it can touch.
        Rect area;
    };

    /// Plans the layers of `list`, whose steps have been placed. `before[index]` is the step of the
    /// list planned last that showed the same picture as `list[index]`, or `kNew`.
    void plan(std::span<const PaintStep> list, std::span<const std::size_t> before);

    /// True if the step at `index` is drawn in the layer of a step before it, and so not by itself.
    bool drawnBefore(std::size_t index) const {
        return index < roles_.size() && roles_[index] == kDrawnBefore;
    }
    /// The layer that the step at `index` of `list`, the list planned, begins, if it begins one.
    /// It is drawn anew only when one of its rasters, or where one lies in it, changes, and its
    /// image holds until the next call.
    std::optional<Shown> begunAt(std::span<const PaintStep> list, std::size_t index);
    /// The layers drawn anew since the last plan.
    std::size_t drawn() const { return drawn_; }

    /// A picture of a layer: its raster, and where its pixels lie in those of the layer's first.
    struct Member {
        std::weak_ptr<const Raster> raster;
        Matrix relative;

        /// True if its pixels lie whole pixels away from the first one's, and are copied.
        bool onGrid() const;
    };
    /// A run of steps drawn as one layer, and its members.
    struct Run {
        std::vector<std::size_t> steps;
        std::vector<Member> members;
        /// The first of the steps that lie between members and are drawn after the layer, as the
        /// members after them leave what they touch clear; none if no member lies beyond one.
        std::optional<std::size_t> passed;
    };

private:
    /// For each step, what it was last seen to lie on.
    struct Still {
        std::weak_ptr<const Raster> first;
        std::weak_ptr<const Raster> raster;
        Matrix relative;
        int frames = 0;
        /// Whether this frame has been counted.
        bool counted = false;
    };
    struct Layer {
        std::vector<Member> members;
        /// Where the image lies in the pixels of the first raster.
        Rect extent;
        Image image;
    };
    /// A step drawn by itself; one that begins the run of that index in `runs_`; one drawn in the
    /// layer of a step before it.
    static constexpr std::size_t kAlone = kNew;
    static constexpr std::size_t kDrawnBefore = kNew - 1;

    /// True if `step`, at `index`, has lain in the grid of `first` where `member` says for a while.
    bool settled(std::size_t index, const PaintStep& first, const PaintStep& step,
                 const Member& member);
    static Layer draw(std::span<const PaintStep> list, const Run& run);

    std::vector<std::size_t> roles_;
    std::vector<Run> runs_;
    /// By the index of the step in the list planned last.
    std::vector<std::vector<Still>> still_;
    /// Those of late, the latest first.
    std::vector<Layer> kept_;
    std::size_t drawn_ = 0;
};

} // namespace dudezaru
