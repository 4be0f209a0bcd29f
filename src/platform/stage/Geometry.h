#pragma once

#include <cstdint>

namespace dudezaru {

/// 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double area() const { return empty() ? 0 : width * height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }

    /// Strictly inside: a point on an edge is not.
    bool contains(Point point) const;
    bool covers(const Rect& other) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    /// The smallest rectangle with whole-number edges that covers this one.
    Rect roundedOut() const;
};

/// Maps (x, y) to ((a x + c y + tx) / w, (b x + d y + ty) / w), with w = px x + py y + pw. Only
/// what is seen in perspective has a w other than 1.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    double px = 0, py = 0, pw = 1;

    static Matrix translation(double x, double y) { return {.tx = x, .ty = y}; }
    static Matrix scaling(double x, double y) { return {.a = x, .d = y}; }
    static Matrix rotation(double degrees);

    bool operator==(const Matrix&) const = default;
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    Matrix inverse() const;
    Point map(Point point) const;
    /// The bounding rectangle of the mapped rectangle.
    Rect map(const Rect& rect) const;

    bool flat() const { return px == 0 && py == 0 && pw == 1; }
    /// Flat, and not turned.
    bool upright() const { return flat() && b == 0 && c == 0; }
    /// The greater of the factors by which the two axes are stretched.
    double magnification() const;
};

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Where a flat clip lies in its parent's space, with z pointing into the screen.
struct Plane {
    Vector3 xAxis;
    Vector3 yAxis;
    Vector3 origin;
};

/// How a clip stands in its parent. Angles are in degrees.
struct Placement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double rotationY = 0;
    double alpha = 1;
};

} // namespace dudezaru
