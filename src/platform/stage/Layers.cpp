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
bool same(const std::weak_ptr<const Raster>& kept, const std::shared_ptr<const Raster>& raster) {
    return !kept.owner_before(raster) && !raster.owner_before(kept);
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
/// straight by our filter, clipped alike, that overlap those before them and, as `settled` says,
/// lie still on the first. Steps that draw nothing, such as a group whose area is empty, and those
/// `inLayer`, drawn in a layer before, lie between them unseen. A few other steps, such as a face
/// that moves on the body, may lie between members too, if the members after them leave what they
/// touch clear: those are drawn after the layer, over the same pixels as before. Pictures far apart
/// make no layer, nor do a few small ones around a wide clear space.
Run layerFrom(std::span<const PaintStep> list, std::size_t first, const std::vector<bool>& inLayer,
              auto settled) {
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
            fits && settled(next, member) &&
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

void Layers::plan(std::span<const PaintStep> list, std::span<const std::size_t> before) {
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

    runs_.clear();
    drawn_ = 0;
    roles_.assign(list.size(), kAlone);
    std::vector<bool> inLayer(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        const PaintStep& step = list[index];
        if (step.kind != Kind::Picture || inLayer[index] || !drawnStraight(step)) {
            continue;
        }
        Run run = layerFrom(list, index, inLayer, [&](std::size_t member, const Member& placed) {
            return settled(member, step, list[member], placed);
        });
        if (run.steps.size() < 2) {
            continue;
        }
        for (const std::size_t member : run.steps) {
            inLayer[member] = true;
            roles_[member] = kDrawnBefore;
        }
        roles_[index] = runs_.size();
        // The steps passed are drawn after the layer, and may begin layers of their own.
        index = run.passed ? *run.passed - 1 : run.steps.back();
        runs_.push_back(std::move(run));
    }
}

/// True if `step` has lain in the grid of `first` where `member` says for a while. A part that
/// moves on the figure, as a face that bobs on a body, is left out of its layer, which would
/// otherwise be drawn anew in every frame; so is one that only now and then holds still.
bool Layers::settled(std::size_t index, const PaintStep& first, const PaintStep& step,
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

std::optional<Layers::Shown> Layers::begunAt(std::span<const PaintStep> list, std::size_t index) {
    if (index >= roles_.size() || roles_[index] >= runs_.size()) {
        return std::nullopt;
    }
    const Run& run = runs_[roles_[index]];
    // Those of late: a figure makes several, as its parts that move on it part its layers, and a
    // few figures move at once.
    constexpr std::size_t kKept = 16;
    const auto sameMembers = [&](const Layer& layer) {
        return std::equal(layer.members.begin(), layer.members.end(), run.members.begin(),
                          run.members.end(), [](const Member& kept, const Member& member) {
                              return kept.relative == member.relative &&
                                     kept.raster.lock() == member.raster.lock();
                          });
    };
    auto found = std::find_if(kept_.begin(), kept_.end(), sameMembers);
    if (found == kept_.end()) {
        kept_.resize(std::min(kept_.size(), kKept - 1));
        found = kept_.insert(kept_.begin(), draw(list, run));
        ++drawn_;
    }
    std::rotate(kept_.begin(), found, found + 1);
    const Layer& layer = kept_.front();

    const PaintStep& step = list[index];
    const Matrix matrix =
        onQuarterPixels(exactly(step) * Matrix::translation(layer.extent.x, layer.extent.y),
                        std::max(layer.extent.width, layer.extent.height));
    const Rect pixels{0, 0, layer.extent.width, layer.extent.height};
    return Shown{&layer.image, matrix,
                 matrix.map(pixels.grown(1)).roundedOut().intersected(step.scissor)};
}

Layers::Layer Layers::draw(std::span<const PaintStep> list, const Run& run) {
    Layer layer{run.members, {}, {}};
    std::vector<Rect> bounds;
    for (std::size_t member = 0; member < run.steps.size(); ++member) {
        const Image& image = list[run.steps[member]].raster->image;
        const Rect pixels{0, 0, static_cast<double>(image.width),
                          static_cast<double>(image.height)};
        const Member& placed = layer.members[member];
        bounds.push_back(placed.onGrid() ? placed.relative.map(pixels)
                                         : placed.relative.map(pixels.grown(1)).roundedOut());
        layer.extent = member == 0 ? bounds.back() : layer.extent.united(bounds.back());
    }
    layer.image =
        Image(static_cast<int>(layer.extent.width), static_cast<int>(layer.extent.height));
    for (std::size_t member = 0; member < run.steps.size(); ++member) {
        const Image& image = list[run.steps[member]].raster->image;
        const Member& placed = layer.members[member];
        if (placed.onGrid()) {
            drawOver(image, static_cast<int>(bounds[member].x - layer.extent.x),
                     static_cast<int>(bounds[member].y - layer.extent.y), layer.image);
            continue;
        }
        // Its own offset or turn: filtered into the layer, and so once more onto the screen.
        const Matrix matrix =
            Matrix::translation(-layer.extent.x, -layer.extent.y) * placed.relative;
        const Rect inLayer =
            Matrix::translation(-layer.extent.x, -layer.extent.y).map(bounds[member]);
        if (!inLayer.empty()) {
            resampleOver(image, matrix, inLayer, layer.image.pixels.data(), layer.image.width * 4);
        }
    }
    return layer;
}

} // namespace dudezaru
