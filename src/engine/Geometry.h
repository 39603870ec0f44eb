#pragma once

#include <cstdint>

namespace glimmora {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point a, Point b);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const;
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both; an empty one does not count.
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    /// Grown to whole numbers.
    Rect roundedOut() const;
    /// The point of the rectangle nearest to `point`.
    Point clamp(Point point) const;
    bool operator==(const Rect&) const = default;
};

/// An affine transform, laid out as in SVG: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    /// Applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    Point operator*(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the transformed one.
    Rect operator*(const Rect& rect) const;

    bool invertible() const;
    /// The identity when there is no inverse.
    Matrix inverse() const;
    /// How much it stretches the x and the y axis.
    Point stretch() const;
    bool upright() const { return b == 0 && c == 0; }
};

/// Channels from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
        return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
    }
    bool operator==(const Color&) const = default;
};

}  // namespace glimmora
