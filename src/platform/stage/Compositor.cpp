#include "platform/stage/Compositor.h"

#include "platform/stage/Cairo.h"
#include "platform/stage/Filter.h"
#include "platform/stage/Raster.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

namespace dudezaru {
namespace {

using Kind = PaintStep::Kind;

/// True if the matrix only mirrors, turns by quarters and moves.
bool keepsPixels(const Matrix& matrix) {
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < 2e-4; };
    return matrix.flat() && whole(matrix.a) && whole(matrix.b) && whole(matrix.c) &&
           whole(matrix.d) && std::lround(std::abs(matrix.a) + std::abs(matrix.b)) == 1 &&
           std::lround(std::abs(matrix.c) + std::abs(matrix.d)) == 1;
}

/// `matrix` rounded so that a raster of this `size` moves in steps of `1 / steps` of a pixel.
Matrix onFractionsOfPixels(const Matrix& matrix, double size, double steps) {
    const auto rounded = [](double value, double fractions) {
        return std::round(value * fractions) / fractions;
    };
    const Matrix coarse{rounded(matrix.a, steps * size), rounded(matrix.b, steps * size),
                        rounded(matrix.c, steps * size), rounded(matrix.d, steps * size),
                        rounded(matrix.tx, steps),       rounded(matrix.ty, steps)};
    return coarse.a * coarse.d != coarse.b * coarse.c ? coarse : matrix;
}

/// `matrix` rounded so that a raster of this `size` moves in steps of a quarter of a pixel. The
/// long tail of an ease, which no eye sees, then causes no repaint.
Matrix onQuarterPixels(const Matrix& matrix, double size) {
    return onFractionsOfPixels(matrix, size, 4);
}

void paintImage(cairo_t* cr, const Image& image, const Matrix& matrix, const Rect& part,
                double alpha) {
    const cairo::Surface pixels = cairo::surfaceOver(image);
    const cairo_matrix_t affine{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_save(cr);
    cairo::clipTo(cr, part);
    cairo_transform(cr, &affine);
    cairo_set_source_surface(cr, pixels.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

/// True if `step` is drawn by our own filter straight onto the screen, as nothing lies between.
bool drawnStraight(const PaintStep& step) {
    return step.kind == Kind::Picture && step.raster && filteredQuickly(step) && step.depth == 0 &&
           step.alpha >= 1;
}

/// Filters `image` straight onto the `part` of the screen behind `cr`, past Cairo.
void paintStraight(cairo_t* cr, const Canvas& canvas, const Image& image, const Matrix& matrix,
                   const Rect& part) {
    cairo_surface_t* screen = cairo_get_target(cr);
    cairo_surface_flush(screen);
    resampleOver(image, matrix, part, canvas.pixels, canvas.stride);
    cairo_surface_mark_dirty_rectangle(screen, static_cast<int>(part.x), static_cast<int>(part.y),
                                       static_cast<int>(part.width), static_cast<int>(part.height));
}

void paintPicture(cairo_t* cr, const Canvas& canvas, const PaintStep& step, const Rect& part) {
    if (drawnStraight(step)) {
        paintStraight(cr, canvas, step.raster->image, step.rasterMatrix, part);
    } else if (filteredQuickly(step)) {
        // Kept from one picture to the next, so that its memory is seldom new.
        thread_local Image seen;
        resample(step.raster->image, step.rasterMatrix, part, seen);
        paintImage(cr, seen, Matrix::translation(part.x, part.y), part, step.alpha);
    } else if (step.rasterMatrix.flat()) {
        paintImage(cr, step.raster->image, step.rasterMatrix, part, step.alpha);
    } else {
        paintImage(cr, inPerspective(step.raster->image, step.rasterMatrix, part),
                   Matrix::translation(part.x, part.y), part, step.alpha);
    }
}

/// From the pixels of the step's raster to the screen's, before `place` rounds it.
Matrix exactly(const PaintStep& step) {
    const Raster& raster = *step.raster;
    return step.matrix * Matrix::scaling(1 / raster.scale.x, 1 / raster.scale.y) *
           Matrix::translation(raster.area.x, raster.area.y);
}

/// A picture of a layer: its raster, and where its pixels lie in those of the layer's first one.
struct Member {
    /// Where it lies is rounded to these steps of a pixel: fine enough that no part is seen to
    /// shift, coarse enough that the figure turning as a whole leaves it where it is.
    static constexpr double kLayerSteps = 64;

    std::weak_ptr<const Raster> raster;
    Matrix relative;

    /// True if its pixels lie whole pixels away from the first one's, and are copied.
    bool onGrid() const {
        return relative.a == 1 && relative.b == 0 && relative.c == 0 && relative.d == 1 &&
               relative.tx == std::round(relative.tx) && relative.ty == std::round(relative.ty);
    }
};

/// The pictures of one figure turning together, such as the pet's body and all that sits on it,
/// drawn upright in the grid of the first one's raster.
struct Layer {
    std::vector<Member> members;
    /// Where the image lies in the pixels of the first raster.
    Rect extent;
    Image image;
};

/// Where the pixels of `step` lie in those of the raster that `toFirst` maps to.
Member memberOf(const Matrix& toFirst, const PaintStep& step) {
    const Rect& area = step.raster->area;
    return {step.raster,
            onFractionsOfPixels(toFirst * exactly(step), std::max(area.width, area.height),
                                Member::kLayerSteps)};
}

/// True if `member` has lain in the grid of `first` where it lies now for a while. A part that
/// moves on the figure, as a face that bobs on a body, is left out of its layer, which would
/// otherwise be drawn anew in every frame; so is one that only now and then holds still.
bool settled(const Raster* first, const Member& member) {
    // Each part of a frame that is painted asks once.
    constexpr int kStillAsks = 12;
    // Pictures are asked of again and again while they move; those gone are forgotten in time.
    constexpr std::size_t kRemembered = 512;
    struct Seen {
        Matrix relative;
        int stillAsks = 0;
    };
    thread_local std::map<std::pair<const Raster*, const Raster*>, Seen> seen;
    if (seen.size() > kRemembered) {
        seen.clear();
    }
    Seen& last = seen[{first, member.raster.lock().get()}];
    last.stillAsks =
        last.relative == member.relative ? std::min(last.stillAsks + 1, kStillAsks) : 0;
    last.relative = member.relative;
    return last.stillAsks >= kStillAsks;
}

/// A run of steps drawn as one layer, and its members.
struct Run {
    std::vector<std::size_t> steps;
    std::vector<Member> members;
    /// The first of the steps that lie between members and are drawn after the layer, as the
    /// members after them leave what they touch clear; none if no member lies beyond one.
    std::optional<std::size_t> passed;
};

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
/// straight by our filter, clipped alike, that overlap those before them and lie still on the
/// first. Steps that draw nothing, such as a group whose area is empty, and those in `ahead`,
/// already drawn, lie between them unseen. A few other steps, such as a face that moves on the
/// body, may lie between members too, if the members after them leave what they touch clear: those
/// are drawn after the layer, over the same pixels as before. Pictures far apart make no layer, nor
/// do a few small ones around a wide clear space.
Run layerFrom(std::span<const PaintStep> list, std::size_t first, const std::vector<bool>& ahead) {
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
        if (ahead[next] || (step.area.empty() && (step.kind == Kind::Picture || group))) {
            next = group ? step.end : next;
            continue;
        }
        // The layer is to filter fewer pixels than its pictures would one by one.
        const Rect grown = area.united(step.area);
        const bool fits = drawnStraight(step) && step.scissor == head.scissor &&
                          step.area.overlaps(area) && grown.area() <= pixels + step.area.area();
        if (Member member = fits ? memberOf(toFirst, step) : Member{};
            fits && settled(head.raster.get(), member) &&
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

/// Draws the members of a layer into it.
Layer drawLayer(std::vector<Member> members, std::span<const PaintStep> list,
                const std::vector<std::size_t>& steps) {
    Layer layer{std::move(members), {}, {}};
    std::vector<Rect> bounds;
    for (std::size_t member = 0; member < steps.size(); ++member) {
        const Image& image = list[steps[member]].raster->image;
        const Rect pixels{0, 0, static_cast<double>(image.width),
                          static_cast<double>(image.height)};
        const Member& placed = layer.members[member];
        bounds.push_back(placed.onGrid() ? placed.relative.map(pixels)
                                         : placed.relative.map(pixels.grown(1)).roundedOut());
        layer.extent = member == 0 ? bounds.back() : layer.extent.united(bounds.back());
    }
    layer.image =
        Image(static_cast<int>(layer.extent.width), static_cast<int>(layer.extent.height));
    for (std::size_t member = 0; member < steps.size(); ++member) {
        const Image& image = list[steps[member]].raster->image;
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

/// The layer of `run`, drawn anew only when one of its rasters, or where one lies in it, changes.
const Layer& layerOf(std::span<const PaintStep> list, Run run) {
    // Those of late, the latest first: a figure makes several, as its parts that move on it part
    // its layers, and a few figures move at once.
    constexpr std::size_t kKept = 16;
    thread_local std::vector<Layer> layers;
    const auto same = [&](const Layer& layer) {
        return std::equal(layer.members.begin(), layer.members.end(), run.members.begin(),
                          run.members.end(), [](const Member& kept, const Member& member) {
                              return kept.relative == member.relative &&
                                     kept.raster.lock() == member.raster.lock();
                          });
    };
    auto found = std::find_if(layers.begin(), layers.end(), same);
    if (found == layers.end()) {
        layers.resize(std::min(layers.size(), kKept - 1));
        found = layers.insert(layers.begin(), drawLayer(std::move(run.members), list, run.steps));
    }
    std::rotate(layers.begin(), found, found + 1);
    return layers.front();
}

/// Draws the pictures of `run` as one layer, filtered once onto the screen rather than once for
/// each of them. Where they overlap along an edge the colours may differ by a level or two, and a
/// picture with its own offset or turn is a little softer, as it is filtered twice.
void paintLayer(cairo_t* cr, const Canvas& canvas, const Rect& part,
                std::span<const PaintStep> list, Run run) {
    const PaintStep& step = list[run.steps.front()];
    const Layer& layer = layerOf(list, std::move(run));
    const Matrix matrix =
        onQuarterPixels(exactly(step) * Matrix::translation(layer.extent.x, layer.extent.y),
                        std::max(layer.extent.width, layer.extent.height));
    const Rect pixels{0, 0, layer.extent.width, layer.extent.height};
    const Rect touched =
        matrix.map(pixels.grown(1)).roundedOut().intersected(step.scissor).intersected(part);
    if (touched.empty()) {
        return;
    }
    paintStraight(cr, canvas, layer.image, matrix, touched);
}

void endGroup(cairo_t* cr, const PaintStep& step) {
    const cairo::Pattern mask(step.masked ? cairo_pop_group(cr) : nullptr);
    if (step.tint > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo::setColor(cr, step.tintColor, step.tint);
        cairo_paint(cr);
    }
    cairo_pop_group_to_source(cr);
    if (mask) {
        cairo_mask(cr, mask.get());
    } else {
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

} // namespace

bool filteredQuickly(const PaintStep& step) {
    // Pixman stretches an upright picture quickly by itself; only a turned one is slow.
    return step.moving && step.rasterMatrix.flat() && !step.rasterMatrix.upright() &&
           !keepsPixels(step.rasterMatrix);
}

void place(PaintStep& step, std::shared_ptr<const Raster> raster) {
    Matrix matrix = step.matrix * Matrix::scaling(1 / raster->scale.x, 1 / raster->scale.y);
    const bool sharp = keepsPixels(matrix);
    if (sharp) {
        // On whole pixels the raster is copied, not filtered: sharper, and many times faster.
        matrix = {std::round(matrix.a), std::round(matrix.b),  std::round(matrix.c),
                  std::round(matrix.d), std::round(matrix.tx), std::round(matrix.ty)};
    }
    matrix = matrix * Matrix::translation(raster->area.x, raster->area.y);

    if (!sharp && matrix.flat()) {
        matrix = onQuarterPixels(matrix, std::max(raster->area.width, raster->area.height));
    }

    const double blur = sharp ? 0 : 1;
    const Rect pixels{0, 0, raster->area.width, raster->area.height};
    step.rasterMatrix = matrix;
    step.area = matrix.map(pixels.grown(blur)).roundedOut().intersected(step.scissor);
    if (step.alpha >= 1 && step.depth == 0 && matrix.upright() && !raster->solid.empty()) {
        step.solid = matrix.map(raster->solid.grown(-blur)).grown(-blur).intersected(step.scissor);
    }
    step.raster = std::move(raster);
}

void measureGroups(DisplayList& list) {
    // Backwards, so that inner groups are measured first.
    for (std::size_t index = list.size(); index-- > 0;) {
        if (list[index].kind != Kind::BeginGroup) {
            continue;
        }
        Rect content;
        std::optional<Rect> mask;
        for (std::size_t inner = index + 1; inner < list[index].end; ++inner) {
            const PaintStep& step = list[inner];
            if (step.kind == Kind::BeginMask) {
                mask.emplace();
            }
            Rect& whole = mask ? *mask : content;
            whole = whole.united(step.area);
            inner = step.kind == Kind::BeginGroup ? step.end : inner;
        }
        list[index].area = content.intersected(mask.value_or(content));
    }
}

void compose(const Canvas& canvas, const Rect& part, std::span<const PaintStep> list,
             Color background) {
    const cairo::Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.pixels), CAIRO_FORMAT_ARGB32, canvas.width,
        canvas.height, canvas.stride));
    const cairo::Context context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    cairo::clipTo(cr, part);

    const auto cover = std::find_if(list.rbegin(), list.rend(), [&](const PaintStep& step) {
        return !step.solid.empty() && step.solid.covers(part);
    });
    if (cover == list.rend()) {
        cairo::setColor(cr, background);
        cairo_paint(cr);
    }
    const auto first = std::max<std::ptrdiff_t>(list.rend() - cover - 1, 0);
    // Pictures drawn with a layer beneath the steps that lay between them and it.
    std::vector<bool> ahead(list.size());
    for (auto index = static_cast<std::size_t>(first); index < list.size(); ++index) {
        const PaintStep& step = list[index];
        const Rect touched = step.area.intersected(part);
        switch (step.kind) {
        case Kind::Picture:
            if (ahead[index]) {
                break;
            }
            if (Run run = drawnStraight(step) ? layerFrom(list, index, ahead) : Run{};
                run.steps.size() > 1) {
                if (run.passed) {
                    for (const std::size_t member : run.steps) {
                        ahead[member] = true;
                    }
                    index = *run.passed - 1;
                } else {
                    index = run.steps.back();
                }
                paintLayer(cr, canvas, part, list, std::move(run));
            } else if (!touched.empty()) {
                paintPicture(cr, canvas, step, touched);
            }
            break;
        case Kind::BeginGroup:
            if (touched.empty()) {
                index = step.end;
            } else {
                cairo_save(cr);
                cairo::clipTo(cr, touched);
                cairo_push_group(cr);
            }
            break;
        case Kind::BeginMask:
            cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
            break;
        case Kind::EndGroup:
            endGroup(cr, step);
            break;
        }
    }
}

} // namespace dudezaru
