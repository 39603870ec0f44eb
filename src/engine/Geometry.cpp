/*
 * Does the arithmetic of upright rectangles and affine transforms. Rectangles are combined through
 * their corners, which `between` puts in order, and an empty result stands for no overlap.
 * Transforms compose from right to left, and a transformed rectangle is again upright, so it may
 * be larger than the shape it encloses.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmora {

Rect Rect::between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// The right and bottom edges are outside, so of two adjoining rectangles only one holds a point on
// their shared edge.
bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersection(const Rect& other) const {
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    const Point to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
    // Without this test `between` would swap the corners and make a gap look like an overlap.
    // Touching edges count as no overlap.
    return from.x < to.x && from.y < to.y ? between(from, to) : Rect{};
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::roundedOut() const {
    return between({std::floor(x), std::floor(y)}, {std::ceil(right()), std::ceil(bottom())});
}

// May return a point on the right or bottom edge, which `contains` rejects.
Point Rect::clamp(Point point) const {
    return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, bottom()))};
}

Matrix Matrix::rotation(double degrees) {
    if (degrees == 0) return {};
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = *this * Point{inner.tx, inner.ty};
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

// The centre maps exactly and the extents add up without signs: 10 by 4 turned by 90 degrees
// becomes 4 by 10.
Rect Matrix::operator*(const Rect& rect) const {
    const Point centre = *this * rect.centre();
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool Matrix::invertible() const {
    const double determinant = a * d - b * c;
    // The sum is finite only if no term is infinite or NaN, so one test covers the translation
    // too.
    return std::isfinite(determinant + tx + ty) && std::abs(determinant) > 1e-9;
}

Matrix Matrix::inverse() const {
    if (!invertible()) return {};
    const double k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

// These are the lengths of the transformed unit axes, so mirroring does not show: a scale of -2
// gives 2.
Point Matrix::stretch() const {
    return {std::hypot(a, b), std::hypot(c, d)};
}

}  // namespace glimmora
