#include "platform/stage/Layers.h"

#include "platform/stage/Compositor.h"
#include "platform/stage/Filter.h"
#include "platform/stage/Raster.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

namespace dudezaru {
namespace {

using Kind = PaintStep::Kind;
using Member = Layers::Member;
using Run = Layers::Run;

/// Where a member lies is rounded to these steps of a pixel: fine enough that no part is seen to
/// shift, coarse enough that the figure turning as a whole leaves it where it is.
constexpr double kLayerSteps = 64;

/// Where the pixels of `step` lie in those of the raster that `toFirst` maps to.
Member memberOf(const Matrix& toFirst, const PaintStep& step) {
    const Rect& area = step.raster->area;
    return {step.raster, onFractionsOfPixels(toFirst * exactly(step),
                                             std::max(area.width, area.height), kLayerSteps)};
}

/// True if `kept` names the raster that `raster` owns.
bool same(const std::weak_ptr<const Raster>& kept, const auto& raster) {
    return !kept.owner_before(raster) && !raster.owner_before(kept);
}

bool sameMembers(const std::vector<Member>& kept, const std::vector<Member>& members) {
    return std::equal(kept.begin(), kept.end(), members.begin(), members.end(),
                      [](const Member& one, const Member& other) {
                          return one.relative == other.relative && same(one.raster, other.raster);
                      });
}

/// Where the pixels of each member of `run` lie in those of its first.
std::vector<Rect> boundsOf(std::span<const PaintStep> list, const Run& run) {
    std::vector<Rect> bounds;
    for (std::size_t member = 0; member < run.steps.size(); ++member) {
        const Image& image = list[run.steps[member]].raster->image;
        const Rect pixels{0, 0, static_cast<double>(image.width),
                          static_cast<double>(image.height)};
        const Member& placed = run.members[member];
        bounds.push_back(placed.onGrid() ? placed.relative.map(pixels)
                                         : placed.relative.map(pixels.grown(1)).roundedOut());
    }
    return bounds;
}

/// Where the layer of `run` lies in the pixels of its first member.
Rect extentOf(std::span<const PaintStep> list, const Run& run) {
    const std::vector<Rect> bounds = boundsOf(list, run);
    return std::accumulate(
        bounds.begin() + 1, bounds.end(), bounds.front(),
        [](const Rect& extent, const Rect& more) { return extent.united(more); });
}

/// Draws the members of `run` into `image`, which lies at `extent` in the pixels of the first.
void drawInto(std::span<const PaintStep> list, const Run& run, const Rect& extent, Image& image) {
    const std::vector<Rect> bounds = boundsOf(list, run);
    image = Image(static_cast<int>(extent.width), static_cast<int>(extent.height));
    for (std::size_t member = 0; member < run.steps.size(); ++member) {
        const Image& pixels = list[run.steps[member]].raster->image;
        const Member& placed = run.members[member];
        if (placed.onGrid()) {
            drawOver(pixels, static_cast<int>(bounds[member].x - extent.x),
                     static_cast<int>(bounds[member].y - extent.y), image);
            continue;
        }
        // Its own offset or turn: filtered into the layer, and so once more onto the screen.
        const Matrix matrix = Matrix::translation(-extent.x, -extent.y) * placed.relative;
        const Rect inLayer = Matrix::translation(-extent.x, -extent.y).map(bounds[member]);
        if (!inLayer.empty()) {
            resampleOver(pixels, matrix, inLayer, image.pixels.data(), image.width * 4);
        }
    }
}

/// How far, along either axis of where `matrix` maps to, a pixel reaches that the filter samples
/// within a pixel of it; a sample lies in the middle of its pixel.
double reachOf(const Matrix& matrix) {
    return std::max(std::abs(matrix.a) + std::abs(matrix.c),
                    std::abs(matrix.b) + std::abs(matrix.d)) +
           0.5;
}

/// True if any pixel of `image` lies within `margin` of `at`, in its pixels.
bool drawnNear(const Image& image, Point at, double margin) {
    const auto from = [](double value, int size) {
        return std::clamp(static_cast<int>(std::floor(value)), 0, size);
    };
    const int left = from(at.x - margin, image.width);
    const int right = from(at.x + margin + 1, image.width);
    for (int y = from(at.y - margin, image.height); y < from(at.y + margin + 1, image.height);
         ++y) {
        const auto row = image.pixels.begin() + std::ptrdiff_t{y} * image.width;
        if (std::any_of(row + left, row + right, [](std::uint32_t pixel) { return pixel != 0; })) {
            return true;
        }
    }
    return false;
}

/// True if none of the pixels of `step`, nor any that its filter reaches, lie where `passed`
/// draws: within its area, and near its own pixels if it is a picture.
bool clearOf(const PaintStep& step, const PaintStep& passed) {
    const Rect& over = passed.area;
    if (!step.area.overlaps(over)) {
        return true;
    }
    const Image& image = step.raster->image;
    const Matrix& matrix = step.rasterMatrix;
    const Rect reached = over.grown(reachOf(matrix));
    const bool picture = passed.kind == Kind::Picture && passed.raster;
    const Matrix toPassed = picture ? passed.rasterMatrix.inverse() * matrix : Matrix{};
    const double margin = picture ? reachOf(toPassed) + 1 : 0;
    // Beyond so many of its pixels near the passed one's, the two are taken to meet.
    constexpr int kMostLookedAt = 1024;
    int lookedAt = 0;
    const Rect rows = matrix.inverse().map(reached).roundedOut().intersected(
        {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)});
    for (auto y = static_cast<int>(rows.y); y < static_cast<int>(rows.bottom()); ++y) {
        // The pixels of the row whose middles may fall in `reached`.
        const double middle = y + 0.5;
        int from = 0;
        int to = image.width;
        narrowTo(matrix.a * 0.5 + matrix.c * middle + matrix.tx, matrix.a, reached.x,
                 reached.right(), 1, from, to);
        narrowTo(matrix.b * 0.5 + matrix.d * middle + matrix.ty, matrix.b, reached.y,
                 reached.bottom(), 1, from, to);
        if (from >= to) {
            continue;
        }
        // Without a branch for each pixel, as most rows are clear.
        const auto row = image.pixels.begin() + std::ptrdiff_t{y} * image.width;
        const auto first = row + from;
        const auto last = row + to;
        if (std::reduce(first, last, std::uint32_t{0}, std::bit_or<>()) == 0) {
            continue;
        }
        if (!picture) {
            return false;
        }
        for (auto pixel = first; pixel != last; ++pixel) {
            if (*pixel == 0) {
                continue;
            }
            const Point at{static_cast<double>(pixel - row) + 0.5, middle};
            if (++lookedAt > kMostLookedAt ||
                drawnNear(passed.raster->image, toPassed.map(at), margin)) {
                return false;
            }
        }
    }
    return true;
}

/// The steps from `first`, which is drawn straight, on that make up one layer: pictures drawn
/// straight by our filter, clipped alike, that overlap those before them and, as `countStill`
/// finds, lie still on the first. Steps that draw nothing, such as a group whose area is empty, and
/// those `inLayer`, drawn in a layer before, lie between them unseen. A few other steps, such as a
/// face that moves on the body, may lie between members too, if the members after them leave what
/// they touch clear: those are drawn after the layer, over the same pixels as before. Pictures far
/// apart make no layer, nor do a few small ones around a wide clear space.
Run layerFrom(std::span<const PaintStep> list, std::size_t first, const std::vector<bool>& inLayer,
              auto countStill) {
    // Enough for a face of many parts between a body and its outline.
    constexpr std::size_t kMostPassed = 16;
    const PaintStep& head = list[first];
    const Matrix toFirst = exactly(head).inverse();
    Run run{{first}, {memberOf(toFirst, head)}, {}};
    Rect area = head.area;
    double pixels = head.area.area();
    std::vector<const PaintStep*> passed;
    std::size_t stepsPassed = 0;
    for (std::size_t next = first + 1; next < list.size(); ++next) {
        const PaintStep& step = list[next];
        const bool group = step.kind == Kind::BeginGroup;
        if (inLayer[next] || (step.area.empty() && (step.kind == Kind::Picture || group))) {
            next = group ? step.end : next;
            continue;
        }
        // The layer is to filter fewer pixels than its pictures would one by one.
        const Rect grown = area.united(step.area);
        const bool fits = drawnStraight(step) && step.scissor == head.scissor &&
                          step.area.overlaps(area) && grown.area() <= pixels + step.area.area();
        if (Member member = fits ? memberOf(toFirst, step) : Member{};
            fits && countStill(next, member) &&
            std::all_of(passed.begin(), passed.end(),
                        [&](const PaintStep* over) { return clearOf(step, *over); })) {
            area = grown;
            pixels += step.area.area();
            if (!passed.empty() && !run.passed) {
                run.passed = run.steps.back() + 1;
            }
            run.steps.push_back(next);
            run.members.push_back(std::move(member));
            continue;
        }
        if ((step.kind != Kind::Picture && !group) || ++stepsPassed > kMostPassed) {
            break;
        }
        passed.push_back(&step);
        next = group ? step.end : next;
    }
    return run;
}

} // namespace

bool Member::onGrid() const {
    return relative.a == 1 && relative.b == 0 && relative.c == 0 && relative.d == 1 &&
           relative.tx == std::round(relative.tx) && relative.ty == std::round(relative.ty);
}

void Layers::plan(Plan& plan, std::size_t count, std::span<const std::size_t> before,
                  std::size_t room) {
    plan.composed_ = std::min(count, plan.steps_.size());
    const std::span<const PaintStep> list = plan.composed();
    std::vector<std::vector<Still>> still(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (before[index] >= still_.size()) {
            continue;
        }
        // What lay on a raster that is gone is forgotten with it.
        std::copy_if(still_[before[index]].begin(), still_[before[index]].end(),
                     std::back_inserter(still[index]), [](const Still& seen) {
                         return !seen.first.expired() && !seen.raster.expired();
                     });
        for (Still& seen : still[index]) {
            seen.counted = false;
        }
    }
    still_ = std::move(still);

    plan.runs_.clear();
    plan.layersDrawn_ = 0;
    plan.roles_.assign(list.size(), kAlone);
    std::vector<bool> inLayer(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        const PaintStep& step = list[index];
        if (step.kind != Kind::Picture || inLayer[index] || !drawnStraight(step)) {
            continue;
        }
        Run run = layerFrom(list, index, inLayer, [&](std::size_t member, const Member& placed) {
            return countStill(member, step, list[member], placed);
        });
        if (run.steps.size() < 2) {
            continue;
        }
        for (const std::size_t member : run.steps) {
            inLayer[member] = true;
            plan.roles_[member] = kDrawnBefore;
        }
        plan.roles_[index] = plan.runs_.size();
        // The steps passed are drawn after the layer, and may begin layers of their own.
        index = run.passed ? *run.passed - 1 : run.steps.back();
        plan.runs_.push_back({std::move(run), {}, {}});
    }
    keepLayers(plan, room);

    for (Plan::Planned& run : plan.runs_) {
        const PaintStep& step = list[run.steps.front()];
        const Rect& extent = run.layer->extent;
        const Matrix matrix =
            onQuarterPixels(exactly(step) * Matrix::translation(extent.x, extent.y),
                            std::max(extent.width, extent.height));
        const Rect pixels{0, 0, extent.width, extent.height};
        run.shown = {matrix, matrix.map(pixels.grown(1)).roundedOut().intersected(step.scissor)};
    }
}

/// A part that moves on the figure, as a face that bobs on a body, is left out of its layer, which
/// would otherwise be drawn anew in every frame; so is one that only now and then holds still.
bool Layers::countStill(std::size_t index, const PaintStep& first, const PaintStep& step,
                        const Member& member) {
    // A tenth of a second. A face that bobs holds still for a frame or two between the steps of
    // its timeline, three or four where a bob turns; a figure that turns as a whole joins soon.
    constexpr int kStillFrames = 6;
    std::vector<Still>& seen = still_[index];
    auto last = std::find_if(seen.begin(), seen.end(), [&](const Still& kept) {
        return same(kept.first, first.raster) && same(kept.raster, step.raster);
    });
    if (last == seen.end()) {
        last = seen.insert(seen.end(), {first.raster, step.raster, member.relative, 0, true});
    } else if (!std::exchange(last->counted, true)) {
        last->frames =
            last->relative == member.relative ? std::min(last->frames + 1, kStillFrames) : 0;
        last->relative = member.relative;
    }
    return last->frames >= kStillFrames;
}

void Layers::keepLayers(Plan& plan, std::size_t room) {
    // Of those that this plan does not use, at most so many: a figure makes several, as its parts
    // that move on it part its layers, and some come back, as a face that blinks.
    constexpr std::size_t kKeptUnused = 16;
    ++plans_;
    for (Plan::Planned& run : plan.runs_) {
        auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& layer) {
            return sameMembers(layer->members, run.members);
        });
        if (found == kept_.end()) {
            kept_.push_back(std::make_shared<Layer>(
                Layer{.members = run.members, .extent = extentOf(plan.composed(), run)}));
            found = std::prev(kept_.end());
        }
        (*found)->used = plans_;
        run.layer = *found;
    }
    std::stable_sort(kept_.begin(), kept_.end(),
                     [](const auto& one, const auto& other) { return one->used > other->used; });
    std::vector<std::shared_ptr<Layer>> kept;
    std::size_t unused = 0;
    std::size_t bytes = 0;
    for (std::shared_ptr<Layer>& layer : kept_) {
        const std::size_t size = layer->image.pixels.size() * sizeof(std::uint32_t);
        // One whose raster the cache has freed would never be used again.
        const bool whole =
            std::none_of(layer->members.begin(), layer->members.end(),
                         [](const Member& member) { return member.raster.expired(); });
        if (layer->used == plans_) {
            kept.push_back(std::move(layer));
        } else if (layer->ready && whole && unused < kKeptUnused && bytes + size <= room) {
            ++unused;
            bytes += size;
            kept.push_back(std::move(layer));
        }
    }
    kept_ = std::move(kept);
}

const Image& Layers::Plan::drawOnce(std::size_t index) {
    const Planned& run = runs_.at(roles_.at(index));
    Layer& layer = *run.layer;
    if (!layer.ready) {
        drawInto(composed(), run, layer.extent, layer.image);
        layer.ready = true;
        ++layersDrawn_;
    }
    return layer.image;
}

} // namespace dudezaru
