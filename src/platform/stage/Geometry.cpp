/*
 * Rectangle and matrix arithmetic in which each result is a new value and no operand changes.
 * Rectangles are combined by their edges, then turned back into a corner and a size. Matrices are
 * 3 by 3 and act on columns (x, y, 1), so products, inverses and mapped points all carry
 * perspective through.
 */
#include "platform/stage/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dudezaru {
namespace {

// Edges that have crossed give a negative size, which `empty()` counts as empty.
Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

bool Rect::contains(Point point) const {
    return point.x > x && point.x < right() && point.y > y && point.y < bottom();
}

bool Rect::covers(const Rect& other) const {
    // Edges that rounding has moved by up to a millionth still count as covered.
    constexpr double kSlack = 1e-6;
    return x <= other.x + kSlack && y <= other.y + kSlack && right() + kSlack >= other.right() &&
           bottom() + kSlack >= other.bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const Rect common =
        between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                std::min(bottom(), other.bottom()));
    // Rectangles that lie apart or only touch give the same zero rectangle, so `overlaps` is false
    // for a shared edge.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // An empty one must not stretch the result: `Rect{}` with {50, 50, 10, 10} would otherwise
    // give {0, 0, 60, 60}.
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Matrix Matrix::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // Quarter turns come out exact, and so stay on the pixel grid.
    const auto exact = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
    const double cosine = exact(std::cos(radians));
    const double sine = exact(std::sin(radians));
    return {.a = cosine, .b = sine, .c = -sine, .d = cosine};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // `translation(10, 0) * scaling(2, 2)` takes x = 3 to 16; the other way round gives 26.
    return {
        .a = a * inner.a + c * inner.b + tx * inner.px,
        .b = b * inner.a + d * inner.b + ty * inner.px,
        .c = a * inner.c + c * inner.d + tx * inner.py,
        .d = b * inner.c + d * inner.d + ty * inner.py,
        .tx = a * inner.tx + c * inner.ty + tx * inner.pw,
        .ty = b * inner.tx + d * inner.ty + ty * inner.pw,
        .px = px * inner.a + py * inner.b + pw * inner.px,
        .py = px * inner.c + py * inner.d + pw * inner.py,
        .pw = px * inner.tx + py * inner.ty + pw * inner.pw,
    };
}

// The adjugate over the determinant, which must not be zero. A flat matrix gets a `pw` of 1
// outright, since `flat()` compares exactly.
Matrix Matrix::inverse() const {
    const double determinant =
        a * (d * pw - ty * py) - c * (b * pw - ty * px) + tx * (b * py - d * px);
    return {
        .a = (d * pw - ty * py) / determinant,
        .b = (ty * px - b * pw) / determinant,
        .c = (tx * py - c * pw) / determinant,
        .d = (a * pw - tx * px) / determinant,
        .tx = (c * ty - tx * d) / determinant,
        .ty = (tx * b - a * ty) / determinant,
        .px = (b * py - d * px) / determinant,
        .py = (c * px - a * py) / determinant,
        .pw = flat() ? 1 : (a * d - c * b) / determinant,
    };
}

Point Matrix::map(Point point) const {
    const double w = px * point.x + py * point.y + pw;
    return {(a * point.x + c * point.y + tx) / w, (b * point.x + d * point.y + ty) / w};
}

Rect Matrix::map(const Rect& rect) const {
    if (rect.empty()) {
        return {};
    }
    // After a turn any corner may be outermost: {0, 0, 2, 1} turned by 90 degrees gives {-1, 0, 1,
    // 2}. In perspective the corners bound the rest only while w keeps one sign across the
    // rectangle.
    const Point p = map(Point{rect.x, rect.y});
    const Point q = map(Point{rect.right(), rect.y});
    const Point r = map(Point{rect.x, rect.bottom()});
    const Point s = map(Point{rect.right(), rect.bottom()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return between(left, top, right, bottom);
}

double Matrix::magnification() const {
    // Taking the mapped origin away cancels the shift. In perspective the result holds near the
    // origin only, as the stretch varies from place to place.
    const Point origin = map(Point{});
    const Point across = map(Point{1, 0}) - origin;
    const Point down = map(Point{0, 1}) - origin;
    return std::max(std::hypot(across.x, across.y), std::hypot(down.x, down.y));
}

} // namespace dudezaru
