#pragma once

#include "platform/Signal.h"
#include "platform/stage/Compositor.h"
#include "platform/stage/Damage.h"
#include "platform/stage/RasterCache.h"

#include <optional>

namespace dudezaru {

class Stage;

/// Keeps a canvas showing the stage, painting only what has changed since the frame before.
class Painter {
public:
    /// The canvas has the shape of the stage's screen, at any size.
    Painter(Stage& stage, Canvas canvas);

    /// Returns the parts of the canvas that were painted.
    std::vector<Rect> paint();
    /// True if the next frame will differ even though no timer comes due.
    bool restless() const { return moving_ || soft_ || settling_; }

    const RasterCache& cache() const { return cache_; }
    /// The pictures and layers that the last call of `paint` filtered straight onto the screen,
    /// once for each part of it that each touched; none if it painted nothing.
    std::size_t filteredStraight() const { return kept_.straight; }
    /// The layers that the last call of `paint` drew anew; none if it painted nothing.
    std::size_t layersDrawn() const { return layersDrawn_; }

private:
    Matrix toPixels() const;
    /// Places the steps and adds to `damage` what changed. If the topmost of them veils the whole
    /// screen, it returns that one, whose own changes go to `veiling`. For each step, `before`
    /// learns the index of the step of the frame before that showed the same picture, or
    /// `Layers::kNew`.
    std::optional<std::size_t> resolve(DisplayList& list, Damage& damage, Damage& veiling,
                                       std::vector<std::size_t>& before);
    /// Paints a screen under a veil: what changed beneath it onto the screen kept beneath, then
    /// that screen and the veil where either changed.
    std::vector<Rect> paintVeiled(std::size_t veil, const Damage& damage, const Damage& veiling);

    Stage& stage_;
    Canvas canvas_;
    RasterCache cache_;
    /// What the layers have learnt from the frames before, and what else composing keeps.
    Layers layers_;
    Composition kept_;
    /// The steps last shown, and their layers.
    Layers::Plan shown_;
    std::size_t layersDrawn_ = 0;
    std::uint64_t revision_ = 0;
    std::optional<Color> background_;
    bool moving_ = false;
    /// Some picture shows from a raster of another size, and is sharpened once it rests.
    bool soft_ = false;
    /// Some picture moved of late, and is drawn finely once it has rested.
    bool settling_ = false;
    ScopedConnection preloading_;
    /// While a translucent picture covers the whole screen, as a flash that fades, the screen
    /// beneath it.
    std::shared_ptr<Raster> beneath_;
};

/// The stage's `area` at `scale` pixels to the unit, all of it drawn from its vectors.
Image photograph(Stage& stage, const Rect& area, double scale, Color background);

} // namespace dudezaru
