/*
 * Turns a tree of clips into a flat list of paint steps, and finds which clip a point touches and
 * how far a clip reaches. These walks share one way of visiting a clip's content, which settles
 * what is present and in which order; they compose matrices on the way down, so a child is
 * reckoned from the clip around it. Drawing goes from back to front and touch from front to back.
 * Looking ahead is different: it reads symbols and their layers instead of live clips, since the
 * frames it wants have not been made.
 */
#include "platform/stage/ClipWalk.h"

#include "platform/stage/Stage.h"
#include "platform/stage/Symbol.h"

#include <algorithm>
#include <cmath>

namespace dudezaru {
namespace {

using Role = Layer::Role;

/// Stands for the layer of a child that was added by code.
const Layer kAdded;

bool takesTouches(Layer::Touch touch, bool around) {
    return touch == Layer::Touch::AsAround ? around : touch == Layer::Touch::Solid;
}

// Rounds the edges rather than the size, so that rectangles which share an edge still share it
// afterwards. From 10.4 with a width of 5.3, the edges 10.4 and 15.7 become 10 and 16, a width of
// 6.
Rect onPixelGrid(const Rect& rect) {
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

// True if the matrix squeezes areas to nothing and so has no usable inverse. The comparison is
// negated so that a NaN counts as collapsed too.
bool collapsed(const Matrix& matrix) {
    return !(std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > 1e-9);
}

} // namespace

// Placed children share their index with the symbol's layers, and added ones follow, on top. With
// 3 layers and 2 added clips, the first step from the front is index 4, the second added clip. A
// layer with neither child nor picture is skipped, so a visitor that gets a null child can rely on
// `layer.picture`.
template <class Visit>
bool ClipWalk::forContent(const Clip& clip, bool frontFirst, Visit visit) {
    const std::size_t placed = clip.placed_.size();
    const std::size_t count = placed + clip.added_.size();
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = frontFirst ? count - 1 - step : step;
        const Layer& layer = index < placed ? clip.symbol_->layers[index] : kAdded;
        Clip* child = (index < placed ? clip.placed_[index] : clip.added_[index - placed]).get();
        const bool present =
            child != nullptr ? child->visible_ : layer.picture && layer.frames.has(clip.frame_);
        if (present && visit(layer, child)) {
            return true;
        }
    }
    return false;
}

class ClipWalk::Collector {
public:
    explicit Collector(const Matrix& toPixels) : toPixels_(toPixels) {}

    DisplayList list;

    /// `state` is a step without a picture that holds what is handed down. Its matrix leads to the
    /// stage, where perspective is reckoned.
    void add(const Clip& clip, PaintStep state) {
        state.matrix = clip.within(state.matrix);
        state.alpha *= std::min(clip.alpha(), 1.0);
        // Less than half of one of 255 levels would round to nothing, so the whole branch is left
        // out.
        if (state.alpha < 0.5 / 255 || collapsed(state.matrix)) {
            return;
        }
        state.clip = clip.id_;
        state.current = clip.swatchColor().value_or(state.current);

        const bool masked = narrow(clip, state);
        const bool grouped = masked || clip.tint_ > 0;
        const std::size_t begin = list.size();
        if (grouped) {
            list.push_back({.kind = PaintStep::Kind::BeginGroup});
            // Steps at a depth above 0 belong to a group's own surface, so the compositor does not
            // draw them straight onto the screen.
            ++state.depth;
            // A running mix of the tints around, not a colour to paint with; the group is painted
            // from its EndGroup step. Order matters: starting from 0, colour 1 around colour 2
            // gives 33, the reverse 63.
            state.tintColor = state.tintColor * 31 + clip.tintColor_;
            state.tint += clip.tint_;
        }
        if (clip.content_) {
            addPicture(clip.content_, state);
        }
        addContent(clip, Role::Drawn, state);
        if (masked) {
            list.push_back({.kind = PaintStep::Kind::BeginMask});
            // The drawn content already carries the alpha, and the mask would apply it again: 0.5
            // would come out as 0.25.
            state.alpha = 1;
            addContent(clip, Role::Mask, state);
        }
        if (grouped) {
            // Set before the push, so it is the index of the EndGroup step itself. The compositor
            // jumps there to skip a group and reads the tint from it.
            list[begin].end = list.size();
            list.push_back({.kind = PaintStep::Kind::EndGroup,
                            .tintColor = clip.tintColor_,
                            .tint = std::min(clip.tint_, 1.0),
                            .masked = masked});
        }
    }

private:
    /// Applies a mask that is only a rectangle. True if the clip has any other.
    bool narrow(const Clip& clip, PaintStep& state) const {
        // An upright rectangle narrows the scissor that is handed down and needs no group, so the
        // walk goes on; the first other mask ends it with true.
        return forContent(clip, false, [&](const Layer& layer, const Clip*) {
            if (layer.role == Role::Mask && layer.rectangle && state.matrix.upright()) {
                const Rect window = (toPixels_ * state.matrix).map(*layer.rectangle);
                state.scissor = state.scissor.intersected(onPixelGrid(window));
                return false;
            }
            return layer.role == Role::Mask;
        });
    }

    void addContent(const Clip& clip, Role role, const PaintStep& state) {
        forContent(clip, false, [&](const Layer& layer, const Clip* child) {
            if (layer.role == role && child != nullptr) {
                add(*child, state);
            } else if (layer.role == role) {
                addPicture(layer.picture, state);
            }
            return false;
        });
    }

    void addPicture(const std::shared_ptr<const Picture>& picture, const PaintStep& state) {
        PaintStep& step = list.emplace_back(state);
        step.picture = picture;
        step.matrix = toPixels_ * state.matrix;
        // A picture that ignores the current colour gets 0, so its step stays the same when the
        // swatch changes.
        step.current = picture->usesCurrentColor() ? state.current : 0;
    }

    Matrix toPixels_;
};

class ClipWalk::Finder {
public:
    explicit Finder(Point point) : point_(point) {}

    Clip* in(Clip& clip, const Matrix& outer, bool solid) const {
        const Matrix matrix = clip.within(outer);
        if (collapsed(matrix)) {
            return nullptr;
        }
        // The layer is asked after the symbol, so it has the last word unless it leaves the matter
        // to what is around.
        solid = takesTouches(clip.symbol_->touch, solid);
        if (clip.layer_ != nullptr) {
            solid = takesTouches(clip.layer_->touch, solid);
        }
        const Point local = matrix.inverse().map(point_);
        const auto shapeOf = [&](const Layer& layer, Clip* child, bool takes) {
            if (child != nullptr) {
                return in(*child, matrix, takes);
            }
            return takesTouches(layer.touch, takes) && layer.picture->contains(local) ? &clip
                                                                                      : nullptr;
        };

        // A clip may have several masks, and being inside one is enough. They are tested as solid,
        // whatever the clip itself is. Outside them nothing in the clip can be touched.
        bool masked = false;
        const bool inMask = forContent(clip, true, [&](const Layer& layer, Clip* child) {
            masked = masked || layer.role == Role::Mask;
            return layer.role == Role::Mask && shapeOf(layer, child, true) != nullptr;
        });
        if (masked && !inMask) {
            return nullptr;
        }
        Clip* found = nullptr;
        forContent(clip, true, [&](const Layer& layer, Clip* child) {
            found = layer.role == Role::Mask ? nullptr : shapeOf(layer, child, solid);
            return found != nullptr;
        });
        // The clip's own content lies beneath the layers and children, so it is tried last.
        const bool onContent =
            found == nullptr && solid && clip.content_ && clip.content_->contains(local);
        return onContent ? &clip : found;
    }

private:
    Point point_;
};

DisplayList ClipWalk::display(const Clip& root, const Matrix& toPixels, const Rect& screen) {
    Collector collector(toPixels);
    // Walking the content checks the visibility of children but not of the clip it starts from, so
    // the root is checked here.
    if (root.visible_) {
        collector.add(root, {.scissor = screen});
    }
    return std::move(collector.list);
}

DisplayList ClipWalk::foresee(const Clip& clip, int first, int last, const Matrix& toPixels) {
    DisplayList list;
    foresee(*clip.symbol_, first, last, {.matrix = toPixels * clip.stageMatrix()}, clip.stage_,
            list);
    return list;
}

void ClipWalk::foresee(const Symbol& symbol, int first, int last, const PaintStep& around,
                       Stage& stage, DisplayList& list) {
    if (symbol.text) {
        const auto words = symbol.text->picture(stage.art_.typography());
        // Measuring lays the words out, which the other thread must not do.
        if (!words->bounds().empty()) {
            list.emplace_back(around).picture = words;
        }
    }
    for (const Layer& layer : symbol.layers) {
        if (layer.role == Role::Hit || layer.hidden || !layer.frames.meets(first, last)) {
            continue;
        }
        if (layer.picture) {
            // The current colour depends on a swatch that this walk does not follow, so pictures
            // that use it are left out, as are plain rectangles.
            if (!layer.picture->usesCurrentColor() && !layer.rectangle) {
                list.emplace_back(around).picture = layer.picture;
            }
            continue;
        }
        const auto inner = layer.symbol ? layer.symbol : stage.art_.symbol(layer.source);
        // A moving layer is foreseen where it stands on the first frame, which is the one that a
        // stopped clip shows.
        const Placement at = layer.placementAt(first);
        const PaintStep placed{.matrix = around.matrix * Matrix::translation(at.x, at.y) *
                                         Matrix::rotation(at.rotation) *
                                         Matrix::scaling(at.scaleX, at.scaleY)};
        if (collapsed(placed.matrix)) {
            continue;
        }
        if (!inner->ownsFrames) {
            foresee(*inner, first, last, placed, stage, list);
        } else {
            // A symbol with its own frames does not follow the range around it. With start frame 3
            // and length 10 it is foreseen from 3 to 10 if it plays, and for 3 alone if not.
            const int until = inner->plays || layer.plays ? inner->length : layer.startFrame;
            foresee(*inner, layer.startFrame, until, placed, stage, list);
        }
    }
}

Clip* ClipWalk::hit(Clip& root, Point point) {
    return root.visible_ ? Finder(point).in(root, {}, true) : nullptr;
}

Rect ClipWalk::bounds(const Clip& clip) {
    return boundsWithin(clip, clip.stageMatrix());
}

// `matrix` already includes the clip's own placement, which saves climbing to the root again for
// each child. Hit areas count as shapes, and an empty mask rectangle stands for no mask.
Rect ClipWalk::boundsWithin(const Clip& clip, const Matrix& matrix) {
    Rect shapes = clip.content_ ? matrix.map(clip.content_->bounds()) : Rect{};
    Rect mask;
    forContent(clip, false, [&](const Layer& layer, const Clip* child) {
        Rect& whole = layer.role == Role::Mask ? mask : shapes;
        whole = whole.united(child != nullptr ? boundsWithin(*child, child->within(matrix))
                                              : matrix.map(layer.picture->bounds()));
        return false;
    });
    return mask.empty() ? shapes : shapes.intersected(mask);
}

// Visits a clip before its content is counted, so a visit may change the children of the clip it
// is given. It must not change those of a clip around it, whose walk is under way with a fixed
// count.
void ClipWalk::forEachOnShow(Clip& clip, const std::function<void(Clip&)>& visit) {
    visit(clip);
    forContent(clip, false, [&](const Layer&, Clip* child) {
        if (child != nullptr) {
            forEachOnShow(*child, visit);
        }
        return false;
    });
}

} // namespace dudezaru
