#include "platform/stage/Compositor.h"

#include "platform/stage/Cairo.h"
#include "platform/stage/Perspective.h"
#include "platform/stage/Raster.h"

#include <algorithm>
#include <cmath>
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

/// `matrix` rounded so that a raster of this `size` moves in steps of a quarter of a pixel. The
/// long tail of an ease, which no eye sees, then causes no repaint.
Matrix onQuarterPixels(const Matrix& matrix, double size) {
    const auto rounded = [](double value, double steps) {
        return std::round(value * steps) / steps;
    };
    const Matrix coarse{rounded(matrix.a, 4 * size), rounded(matrix.b, 4 * size),
                        rounded(matrix.c, 4 * size), rounded(matrix.d, 4 * size),
                        rounded(matrix.tx, 4),       rounded(matrix.ty, 4)};
    return coarse.a * coarse.d != coarse.b * coarse.c ? coarse : matrix;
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

void paintPicture(cairo_t* cr, const Canvas& canvas, const PaintStep& step, const Rect& part) {
    if (filteredQuickly(step) && step.depth == 0 && step.alpha >= 1) {
        // Straight onto the screen, as nothing lies between.
        cairo_surface_t* screen = cairo_get_target(cr);
        cairo_surface_flush(screen);
        resampleOver(step.raster->image, step.rasterMatrix, part, canvas.pixels, canvas.stride);
        cairo_surface_mark_dirty_rectangle(screen, static_cast<int>(part.x),
                                           static_cast<int>(part.y), static_cast<int>(part.width),
                                           static_cast<int>(part.height));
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

/// True if `step` is drawn by our own filter straight onto the screen.
bool drawnStraight(const PaintStep& step) {
    return step.kind == Kind::Picture && step.raster && filteredQuickly(step) && step.depth == 0 &&
           step.alpha >= 1;
}

/// True if `other` is drawn straight on the same grid of pixels as `one`: turned, sized and clipped
/// alike, its raster lies whole pixels away.
bool onOneGrid(const PaintStep& one, const PaintStep& other) {
    return drawnStraight(other) && other.matrix == one.matrix && other.scissor == one.scissor &&
           other.raster->scale == one.raster->scale;
}

/// Pictures on one grid, such as the layers of a body, drawn over each other in their own pixels.
struct Stack {
    std::vector<std::weak_ptr<const Raster>> rasters;
    /// As `Raster::area`.
    Rect area;
    Image image;
};

/// The stack of the steps `[first, last]`, drawn anew only when one of its rasters changes.
const Stack& stackOf(const DisplayList& list, std::size_t first, std::size_t last) {
    // Those of late, the latest first: a few figures move at once.
    constexpr std::size_t kKept = 4;
    thread_local std::vector<Stack> stacks;
    const auto same = [&](const Stack& stack) {
        return stack.rasters.size() == last - first + 1 &&
               std::equal(stack.rasters.begin(), stack.rasters.end(),
                          list.begin() + static_cast<std::ptrdiff_t>(first),
                          [](const std::weak_ptr<const Raster>& kept, const PaintStep& step) {
                              return kept.lock() == step.raster;
                          });
    };
    auto found = std::find_if(stacks.begin(), stacks.end(), same);
    if (found == stacks.end()) {
        Stack stack;
        for (std::size_t index = first; index <= last; ++index) {
            stack.rasters.push_back(list[index].raster);
            stack.area = index == first ? list[index].raster->area
                                        : stack.area.united(list[index].raster->area);
        }
        stack.image = Image(static_cast<int>(stack.area.width), static_cast<int>(stack.area.height));
        for (std::size_t index = first; index <= last; ++index) {
            const Raster& raster = *list[index].raster;
            drawOver(raster.image, static_cast<int>(raster.area.x - stack.area.x),
                     static_cast<int>(raster.area.y - stack.area.y), stack.image);
        }
        stacks.resize(std::min(stacks.size(), kKept - 1));
        found = stacks.insert(stacks.begin(), std::move(stack));
    }
    std::rotate(stacks.begin(), found, found + 1);
    return stacks.front();
}

/// Draws the pictures `[first, last]`, which lie on one grid, as one: each pixel of the screen is
/// filtered once rather than once for each of them. Where two of them overlap along an edge, the
/// colours may differ from drawing them in turn by a level or two.
void paintStack(cairo_t* cr, const Canvas& canvas, const Rect& part, const DisplayList& list,
                std::size_t first, std::size_t last) {
    const PaintStep& step = list[first];
    const Stack& stack = stackOf(list, first, last);
    const Point scale = step.raster->scale;
    const Matrix matrix = onQuarterPixels(step.matrix * Matrix::scaling(1 / scale.x, 1 / scale.y) *
                                              Matrix::translation(stack.area.x, stack.area.y),
                                          std::max(stack.area.width, stack.area.height));
    const Rect pixels{0, 0, stack.area.width, stack.area.height};
    const Rect touched =
        matrix.map(pixels.grown(1)).roundedOut().intersected(step.scissor).intersected(part);
    if (touched.empty()) {
        return;
    }
    cairo_surface_t* screen = cairo_get_target(cr);
    cairo_surface_flush(screen);
    resampleOver(stack.image, matrix, touched, canvas.pixels, canvas.stride);
    cairo_surface_mark_dirty_rectangle(screen, static_cast<int>(touched.x),
                                       static_cast<int>(touched.y), static_cast<int>(touched.width),
                                       static_cast<int>(touched.height));
}

/// The last of the steps from `first` on that lie on its grid.
std::size_t lastOnOneGrid(const DisplayList& list, std::size_t first) {
    std::size_t last = first;
    if (drawnStraight(list[first])) {
        while (last + 1 < list.size() && onOneGrid(list[first], list[last + 1])) {
            ++last;
        }
    }
    return last;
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

void compose(const Canvas& canvas, const Rect& part, const DisplayList& list, Color background) {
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
    for (auto index = static_cast<std::size_t>(first); index < list.size(); ++index) {
        const PaintStep& step = list[index];
        const Rect touched = step.area.intersected(part);
        switch (step.kind) {
        case Kind::Picture:
            if (const std::size_t last = lastOnOneGrid(list, index); last > index) {
                paintStack(cr, canvas, part, list, index, last);
                index = last;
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
