#pragma once

#include "platform/stage/DisplayList.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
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
    struct Layer;

public:
    /// For `plan`: a step that showed in no step of the list planned last.
    static constexpr std::size_t kNew = std::numeric_limits<std::size_t>::max();

    /// Where a layer lies on the screen.
    struct Shown {
        /// From its pixels to the screen's.
        Matrix matrix;
        /// All that it can touch.
        Rect area;
    };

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

    /// The steps of a frame, which can only be replaced whole, and the layers planned for them,
    /// which name the steps by their place. It goes whole wherever it goes, so its layers are
    /// always those of its steps.
    class Plan {
    public:
        Plan() = default;
        /// Each of `steps` drawn by itself, until `Layers::plan` plans their layers.
        explicit Plan(DisplayList steps) { hold(std::move(steps)); }

        /// Takes `steps` in place of those held, as the constructor does, and keeps the memory of
        /// the layers planned before for those to come.
        void hold(DisplayList steps) {
            steps_ = std::move(steps);
            composed_ = steps_.size();
            roles_.clear();
            runs_.clear();
            layersDrawn_ = 0;
        }

        /// All the steps given.
        const DisplayList& steps() const { return steps_; }
        /// Those that `compose` paints: all of them, or the first ones, for which alone the layers
        /// were planned.
        std::span<const PaintStep> composed() const { return {steps_.data(), composed_}; }

        /// True if the step at `index` is drawn in the layer of a step before it, and so not by
        /// itself.
        bool drawnBefore(std::size_t index) const {
            return index < roles_.size() && roles_[index] == kDrawnBefore;
        }
        /// Where the layer lies that the step at `index` begins, if it begins one.
        const Shown* begunAt(std::size_t index) const {
            return index < roles_.size() && roles_[index] < runs_.size()
                       ? &runs_[roles_[index]].shown
                       : nullptr;
        }
        /// The pixels of the layer that the step at `index` begins. The first call draws them,
        /// unless a layer kept from a frame before has the same members.
        const Image& drawOnce(std::size_t index);
        /// The layers that `drawOnce` has drawn anew.
        std::size_t layersDrawn() const { return layersDrawn_; }

    private:
        friend class Layers;

        struct Planned : Run {
            Shown shown;
            std::shared_ptr<Layer> layer;
        };

        DisplayList steps_;
        std::size_t composed_ = 0;
        std::vector<std::size_t> roles_;
        std::vector<Planned> runs_;
        std::size_t layersDrawn_ = 0;
    };

    /// Plans the layers of the first `count` steps of `plan`, which have been placed, for it to
    /// compose them. `before[index]` is the step of the plan before that showed the same picture
    /// as the step at `index`, or `kNew`. Of the layers kept from frames before that this plan
    /// does not use, it keeps the latest used, as many as fit in `room` bytes.
    void plan(Plan& plan, std::size_t count, std::span<const std::size_t> before, std::size_t room);

private:
    /// The pixels of members, drawn once for as long as they lie alike.
    struct Layer {
        std::vector<Member> members;
        /// Where the image lies in the pixels of the first raster.
        Rect extent;
        Image image{};
        /// True once `image` holds the members' pixels.
        bool ready = false;
        /// The plan that last used it.
        std::uint64_t used = 0;
    };
    /// For each step, what it was last seen to lie on.
    struct Still {
        std::weak_ptr<const Raster> first;
        std::weak_ptr<const Raster> raster;
        Matrix relative;
        int frames = 0;
        /// Whether this frame has been counted.
        bool counted = false;
    };
    /// A step drawn by itself; one that begins the run of that index in a plan's runs; one drawn
    /// in the layer of a step before it.
    static constexpr std::size_t kAlone = kNew;
    static constexpr std::size_t kDrawnBefore = kNew - 1;

    /// Counts this frame for `step`, at `index`, lying in the grid of `first` where `member`
    /// says, once a frame, and returns true if it has lain there so for a while.
    bool countStill(std::size_t index, const PaintStep& first, const PaintStep& step,
                    const Member& member);
    /// Gives each run of `plan` the layer kept with its members, or a new one to be drawn, and
    /// frees those left unused beyond `room`.
    void keepLayers(Plan& plan, std::size_t room);

    /// By the index of the step in the plan before.
    std::vector<std::vector<Still>> still_;
    /// Those in use, and those of late, the latest first.
    std::vector<std::shared_ptr<Layer>> kept_;
    std::uint64_t plans_ = 0;
};

} // namespace dudezaru
