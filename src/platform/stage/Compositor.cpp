#include "platform/stage/Compositor.h"

#include "platform/stage/Cairo.h"
#include "platform/stage/Filter.h"
#include "platform/stage/Raster.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

/// Filters `image` straight onto the `part` of the screen behind `cr`, past Cairo.
void paintStraight(cairo_t* cr, const Canvas& canvas, const Image& image, const Matrix& matrix,
                   const Rect& part) {
    cairo_surface_t* screen = cairo_get_target(cr);
    cairo_surface_flush(screen);
    resampleOver(image, matrix, part, canvas.pixels, canvas.stride);
    cairo_surface_mark_dirty_rectangle(screen, static_cast<int>(part.x), static_cast<int>(part.y),
                                       static_cast<int>(part.width), static_cast<int>(part.height));
}

/// A tint of a group, which each picture in it takes on its own while they move.
struct Tint {
    Color color;
    double amount;
};

/// Copies `count` premultiplied pixels tinted as Cairo tints a group: each channel becomes
/// own × (1 − amount) + color × amount × alpha, within a level, and the alpha stays. `from` may be
/// `to`.
void copyTinted(const std::uint32_t* from, std::size_t count, std::uint32_t* to, const Tint& tint) {
    constexpr std::uint32_t kLevels = 255;
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    // Two channels at a time, each in sixteen bits: x / 255, rounded, for x up to 255 × 255.
    const auto byLevels = [](std::uint32_t lanes) {
        lanes += 0x00800080;
        return ((lanes + ((lanes >> 8) & kLanes)) >> 8) & kLanes;
    };
    const auto amount = static_cast<std::uint32_t>(std::lround(tint.amount * kLevels));
    const std::uint32_t kept = kLevels - amount;
    // What a full alpha adds to each channel; the alpha's own keeps it as it was.
    const std::uint32_t addedRB = byLevels((tint.color & kLanes) * amount);
    const std::uint32_t addedAG = byLevels((((tint.color >> 8) & 0xFF) | 0xFF0000) * amount);
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint32_t pixel = from[index];
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t rb = byLevels((pixel & kLanes) * kept + addedRB * alpha);
        const std::uint32_t ag = byLevels(((pixel >> 8) & kLanes) * kept + addedAG * alpha);
        to[index] = rb | (ag << 8);
    }
}

/// Paints `step` as its group's `tint` would show it, from a tinted copy of only those of its
/// pixels that `part` samples, made in `tinted`.
void paintTinted(cairo_t* cr, const PaintStep& step, const Rect& part, const Tint& tint,
                 Image& tinted) {
    const Image& image = step.raster->image;
    if (!step.rasterMatrix.flat() || filteredQuickly(step)) {
        if (step.rasterMatrix.flat()) {
            resample(image, step.rasterMatrix, part, tinted);
        } else {
            tinted = inPerspective(image, step.rasterMatrix, part);
        }
        copyTinted(tinted.pixels.data(), tinted.pixels.size(), tinted.pixels.data(), tint);
        paintImage(cr, tinted, Matrix::translation(part.x, part.y), part, step.alpha);
        return;
    }
    // With a pixel more around them than the filter reaches.
    const Rect sampled = step.rasterMatrix.inverse().map(part).grown(2).roundedOut().intersected(
        {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)});
    if (sampled.empty()) {
        return;
    }
    const auto left = static_cast<std::size_t>(sampled.x);
    const auto top = static_cast<std::size_t>(sampled.y);
    const auto width = static_cast<std::size_t>(sampled.width);
    const auto height = static_cast<std::size_t>(sampled.height);
    tinted.width = static_cast<int>(width);
    tinted.height = static_cast<int>(height);
    tinted.pixels.resize(width * height);
    const auto stride = static_cast<std::size_t>(image.width);
    for (std::size_t row = 0; row < height; ++row) {
        copyTinted(&image.pixels[(top + row) * stride + left], width, &tinted.pixels[row * width],
                   tint);
    }
    paintImage(cr, tinted, step.rasterMatrix * Matrix::translation(sampled.x, sampled.y), part,
               step.alpha);
}

void paintPicture(cairo_t* cr, const Canvas& canvas, const PaintStep& step, const Rect& part,
                  const std::optional<Tint>& tint, Image& filtered) {
    if (tint) {
        paintTinted(cr, step, part, *tint, filtered);
    } else if (drawnStraight(step)) {
        paintStraight(cr, canvas, step.raster->image, step.rasterMatrix, part);
    } else if (filteredQuickly(step)) {
        resample(step.raster->image, step.rasterMatrix, part, filtered);
        paintImage(cr, filtered, Matrix::translation(part.x, part.y), part, step.alpha);
    } else if (step.rasterMatrix.flat()) {
        paintImage(cr, step.raster->image, step.rasterMatrix, part, step.alpha);
    } else {
        paintImage(cr, inPerspective(step.raster->image, step.rasterMatrix, part),
                   Matrix::translation(part.x, part.y), part, step.alpha);
    }
}

/// True if the group that begins at `begin` only tints pictures, all of which move, and is best
/// drawn by tinting them one by one. That comes to the same colours within a level. A tinted copy
/// of a picture's pixels costs more than the group costs for each pixel of the screen that it
/// covers, but a picture that grows, as in a zoom, covers many more pixels than it has.
bool tintsOneByOne(std::span<const PaintStep> list, std::size_t begin) {
    // Of the pixels that the group covers, at most this share may be copied.
    constexpr double kCopied = 0.4;
    const std::size_t end = list[begin].end;
    if (list[end].masked || !(list[end].tint > 0)) {
        return false;
    }
    double copied = 0;
    for (std::size_t index = begin + 1; index < end; ++index) {
        const PaintStep& step = list[index];
        if (step.kind != Kind::Picture || (!step.area.empty() && !step.moving)) {
            return false;
        }
        const Matrix& matrix = step.rasterMatrix;
        copied += step.area.empty()
                      ? 0
                      : step.area.area() / std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
    }
    return copied > 0 && copied < kCopied * list[begin].area.area();
}

/// A group whose pictures take its tint on their own sets `tint` until it ends.
void beginGroup(cairo_t* cr, const PaintStep& step, const PaintStep& end, const Rect& touched,
                std::optional<Tint>& tint) {
    if (step.tintedAlone) {
        tint = Tint{end.tintColor, end.tint};
        return;
    }
    cairo_save(cr);
    cairo::clipTo(cr, touched);
    cairo_push_group(cr);
}

void endGroup(cairo_t* cr, const PaintStep& step, std::optional<Tint>& tint) {
    if (step.tintedAlone) {
        tint.reset();
        return;
    }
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

Matrix onFractionsOfPixels(const Matrix& matrix, double size, double steps) {
    const auto rounded = [](double value, double fractions) {
        return std::round(value * fractions) / fractions;
    };
    const Matrix coarse{rounded(matrix.a, steps * size), rounded(matrix.b, steps * size),
                        rounded(matrix.c, steps * size), rounded(matrix.d, steps * size),
                        rounded(matrix.tx, steps),       rounded(matrix.ty, steps)};
    return coarse.a * coarse.d != coarse.b * coarse.c ? coarse : matrix;
}

Matrix onQuarterPixels(const Matrix& matrix, double size) {
    return onFractionsOfPixels(matrix, size, 4);
}

Matrix exactly(const PaintStep& step) {
    const Raster& raster = *step.raster;
    return step.matrix * Matrix::scaling(1 / raster.scale.x, 1 / raster.scale.y) *
           Matrix::translation(raster.area.x, raster.area.y);
}

bool drawnStraight(const PaintStep& step) {
    return step.kind == Kind::Picture && step.raster && filteredQuickly(step) && step.depth == 0 &&
           step.alpha >= 1;
}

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
        if (tintsOneByOne(list, index)) {
            for (std::size_t inner = index; inner <= list[index].end; ++inner) {
                list[inner].tintedAlone = true;
            }
        }
    }
}

void compose(const Canvas& canvas, const Rect& part, Layers::Plan& plan, Color background,
             Composition& kept) {
    const std::span<const PaintStep> list = plan.composed();
    const cairo::Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.pixels), CAIRO_FORMAT_ARGB32, canvas.width,
        canvas.height, canvas.stride));
    const cairo::Context context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    cairo::clipTo(cr, part);

    // A picture drawn in the layer of one before it hides nothing by itself: the layer is drawn
    // where its first picture lies.
    const auto cover = std::find_if(list.rbegin(), list.rend(), [&](const PaintStep& step) {
        return !step.solid.empty() && step.solid.covers(part) &&
               !plan.drawnBefore(static_cast<std::size_t>(&step - list.data()));
    });
    if (cover == list.rend()) {
        cairo::setColor(cr, background);
        cairo_paint(cr);
    }
    const auto first = std::max<std::ptrdiff_t>(list.rend() - cover - 1, 0);
    // The tint of the group whose pictures take it on their own.
    std::optional<Tint> tint;
    for (auto index = static_cast<std::size_t>(first); index < list.size(); ++index) {
        const PaintStep& step = list[index];
        const Rect touched = step.area.intersected(part);
        switch (step.kind) {
        case Kind::Picture:
            if (plan.drawnBefore(index)) {
                break;
            }
            if (const Layers::Shown* layer = plan.begunAt(index)) {
                if (const Rect reached = layer->area.intersected(part); !reached.empty()) {
                    paintStraight(cr, canvas, plan.drawOnce(index), layer->matrix, reached);
                    ++kept.straight;
                }
            } else if (!touched.empty()) {
                kept.straight += drawnStraight(step) ? 1U : 0U;
                paintPicture(cr, canvas, step, touched, tint, kept.filtered);
            }
            break;
        case Kind::BeginGroup:
            if (touched.empty()) {
                index = step.end;
            } else {
                beginGroup(cr, step, list[step.end], touched, tint);
            }
            break;
        case Kind::BeginMask:
            cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
            break;
        case Kind::EndGroup:
            endGroup(cr, step, tint);
            break;
        }
    }
}

} // namespace dudezaru
