#include "platform/stage/Painter.h"

#include "platform/stage/ClipWalk.h"
#include "platform/stage/Raster.h"
#include "platform/stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dudezaru {
namespace {

/// When many pictures come to rest at once, drawing them all sharp in one frame would stall it.
constexpr int kSharpenedInAFrame = 3;
/// A picture that has not moved for this many frames is at rest, and is filtered as finely as it
/// can be. The frames between two steps of a timeline do not count as rest.
constexpr int kFramesToRest = 4;

Matrix fitting(const Rect& area, double scale) {
    return Matrix::scaling(scale, scale) * Matrix::translation(-area.x, -area.y);
}

/// Places the steps that can be seen, from the front, until one of them hides all the rest.
void placeVisible(DisplayList& list, const Rect& screen, auto rasterFor, auto placed) {
    for (auto step = list.rbegin(); step != list.rend(); ++step) {
        if (step->picture && step->matrix.map(step->picture->bounds()).overlaps(step->scissor)) {
            place(*step, rasterFor(*step));
            placed(*step);
            if (step->solid.covers(screen)) {
                break;
            }
        }
    }
    measureGroups(list);
}

/// True if `step` could veil the whole screen and let all beneath it show through.
bool veils(const PaintStep& step, const Rect& screen) {
    return step.kind == PaintStep::Kind::Picture && step.depth == 0 && step.alpha < 1 &&
           step.area.covers(screen) && step.rasterMatrix.upright() && !filteredQuickly(step);
}

/// The topmost step that shows, if it veils the screen.
std::optional<std::size_t> veilOf(const DisplayList& list, const Rect& screen) {
    for (std::size_t index = list.size(); index-- > 0;) {
        if (!list[index].area.empty()) {
            return list[index].raster && veils(list[index], screen)
                       ? std::optional<std::size_t>(index)
                       : std::nullopt;
        }
    }
    return std::nullopt;
}

bool sameSize(const Matrix& one, const Matrix& other) {
    const auto alike = [](double p, double q) { return std::abs(p - q) <= 1e-9 * p; };
    return alike(one.a * one.a + one.b * one.b, other.a * other.a + other.b * other.b) &&
           alike(one.c * one.c + one.d * one.d, other.c * other.c + other.d * other.d) &&
           one.px == other.px && one.py == other.py;
}

bool sameLook(const PaintStep& one, const PaintStep& other) {
    const auto level = [](double value) { return std::lround(value * 255); };
    return one.raster == other.raster && one.rasterMatrix == other.rasterMatrix &&
           filteredQuickly(one) == filteredQuickly(other) && one.tintedAlone == other.tintedAlone &&
           one.area == other.area && level(one.alpha) == level(other.alpha) &&
           one.tintColor == other.tintColor && level(one.tint) == level(other.tint);
}

/// The steps of the frame before, by clip and picture.
class LastFrame {
public:
    explicit LastFrame(const DisplayList& list) {
        for (const PaintStep& step : list) {
            if (step.raster) {
                steps_.push_back({keyOf(step), &step});
            }
        }
        std::sort(steps_.begin(), steps_.end(),
                  [](const Entry& one, const Entry& other) { return one.key < other.key; });
    }

    /// The step that showed the same picture, or null. It no longer counts as gone.
    const PaintStep* match(const PaintStep& step) {
        const auto found =
            std::lower_bound(steps_.begin(), steps_.end(), keyOf(step),
                             [](const Entry& entry, const Key& key) { return entry.key < key; });
        if (found == steps_.end() || found->key != keyOf(step)) {
            return nullptr;
        }
        found->gone = false;
        return found->step;
    }

    void addGone(Damage& damage) const {
        for (const Entry& entry : steps_) {
            damage.add(entry.gone ? entry.step->area : Rect{});
        }
    }

private:
    using Key = std::pair<std::uint64_t, const Picture*>;
    struct Entry {
        Key key;
        const PaintStep* step;
        bool gone = true;
    };

    static Key keyOf(const PaintStep& step) { return {step.clip, step.picture.get()}; }

    std::vector<Entry> steps_;
};

} // namespace

Painter::Painter(Stage& stage, Canvas canvas)
    : stage_(stage), canvas_(canvas), cache_(canvas.rect(), canvas.width / stage.view().width) {
    preloading_ = stage.preloadWanted.connect([this](const Clip& clip, int first, int last) {
        cache_.prepare(ClipWalk::foresee(clip, first, last, toPixels()));
    });
}

Matrix Painter::toPixels() const {
    return fitting(stage_.view(), canvas_.width / stage_.view().width);
}

std::vector<Rect> Painter::paint() {
    kept_.straight = 0;
    layersDrawn_ = 0;
    moving_ = stage_.pose();
    if (std::exchange(revision_, stage_.revision()) == stage_.revision() && !soft_ && !settling_) {
        return {};
    }
    Damage damage;
    if (std::exchange(background_, stage_.color()) != stage_.color()) {
        damage.add(canvas_.rect());
    }
    cache_.takePrepared();
    DisplayList list = ClipWalk::display(stage_.root(), toPixels(), canvas_.rect());
    Damage veiling;
    std::vector<std::size_t> before;
    const auto veil = resolve(list, damage, veiling, before);
    shown_.hold(std::move(list));
    cache_.tidy();
    // Under a veil, the layers are those of the screen kept beneath it. Those of frames before
    // take no more than the cache leaves of its limit.
    layers_.plan(shown_, veil.value_or(shown_.steps().size()), before,
                 cache_.limit() - std::min(cache_.bytes(), cache_.limit()));
    std::vector<Rect> painted;
    if (veil) {
        painted = paintVeiled(*veil, damage, veiling);
    } else {
        beneath_.reset();
        for (const Rect& part : damage.parts()) {
            compose(canvas_, part, shown_, stage_.color(), kept_);
        }
        painted = damage.parts();
    }
    layersDrawn_ = shown_.layersDrawn();
    return painted;
}

std::vector<Rect> Painter::paintVeiled(std::size_t veil, const Damage& damage,
                                       const Damage& veiling) {
    const Rect screen = canvas_.rect();
    std::vector<Rect> below = damage.parts();
    if (!beneath_) {
        // The raster of a single pixel, which then takes the screen's pixels.
        beneath_ = std::make_shared<Raster>(*pictureOf(Image(1, 1), {0, 0, 1, 1}), Rect{0, 0, 1, 1},
                                            Point{1, 1}, 0);
        beneath_->image = Image(canvas_.width, canvas_.height);
        beneath_->area = beneath_->part = beneath_->solid = screen;
        beneath_->scale = {1, 1};
        below = {screen};
    }
    // The steps beneath the veil, which are those that the layers were planned for.
    for (const Rect& part : below) {
        compose(Canvas::over(beneath_->image), part, shown_, stage_.color(), kept_);
    }

    PaintStep kept{.raster = beneath_};
    kept.rasterMatrix = Matrix{};
    kept.area = kept.solid = screen;
    // Neither of these two is filtered by our own code: the screen beneath does not move, nor is
    // the veil drawn by it.
    Layers::Plan over(DisplayList{kept, shown_.steps()[veil]});
    Composition plainly;
    Damage painted;
    for (const Rect& part : below) {
        painted.add(part);
    }
    for (const Rect& part : veiling.parts()) {
        painted.add(part);
    }
    for (const Rect& part : painted.parts()) {
        compose(canvas_, part, over, stage_.color(), plainly);
    }
    return painted.parts();
}

std::optional<std::size_t> Painter::resolve(DisplayList& list, Damage& damage, Damage& veiling,
                                            std::vector<std::size_t>& before) {
    LastFrame last(shown_.steps());
    before.assign(list.size(), Layers::kNew);
    const PaintStep* matched = nullptr;
    soft_ = false;
    settling_ = false;
    int sharpened = 0;
    const auto rasterFor = [&](PaintStep& step) {
        matched = last.match(step);
        if (matched != nullptr) {
            before[static_cast<std::size_t>(&step - list.data())] =
                static_cast<std::size_t>(matched - shown_.steps().data());
        }
        step.framesStill = matched == nullptr ? kFramesToRest
                           : matched->matrix != step.matrix
                               ? 0
                               : std::min(matched->framesStill + 1, kFramesToRest);
        step.moving = step.framesStill < kFramesToRest;
        settling_ = settling_ || step.moving;
        const bool resizing = matched != nullptr && !sameSize(matched->matrix, step.matrix);
        const bool settling = matched != nullptr && matched->soft && !resizing;
        step.soft = resizing || (settling && ++sharpened > kSharpenedInAFrame);
        soft_ = soft_ || step.soft;
        return step.soft ? cache_.near(step) : cache_.exact(step);
    };
    std::vector<std::pair<const PaintStep*, Rect>> changes;
    const auto placed = [&](const PaintStep& step) {
        if (matched == nullptr || !sameLook(*matched, step)) {
            changes.emplace_back(&step, step.area);
            changes.emplace_back(&step, matched != nullptr ? matched->area : Rect{});
        }
    };
    placeVisible(list, canvas_.rect(), rasterFor, placed);
    last.addGone(damage);
    const auto veil = veilOf(list, canvas_.rect());
    for (const auto& [step, area] : changes) {
        (veil && step == &list[*veil] ? veiling : damage).add(area);
    }
    return veil;
}

Image photograph(Stage& stage, const Rect& area, double scale, Color background) {
    Image image(static_cast<int>(std::lround(area.width * scale)),
                static_cast<int>(std::lround(area.height * scale)));
    const Canvas canvas = Canvas::over(image);
    RasterCache cache(canvas.rect(), scale);
    stage.pose();
    DisplayList list = ClipWalk::display(stage.root(), fitting(area, scale), canvas.rect());
    placeVisible(
        list, canvas.rect(), [&](const PaintStep& step) { return cache.exact(step); },
        [](const PaintStep&) {});
    Layers::Plan plan(std::move(list));
    Composition kept;
    compose(canvas, canvas.rect(), plan, background, kept);
    return image;
}

} // namespace dudezaru
