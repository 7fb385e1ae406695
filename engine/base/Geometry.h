// Points, sizes, rectangles and affine transforms. Lengths are in points, y points up, and angles are
// in degrees, clockwise.
#pragma once

#include <cmath>

namespace kivra {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }
    /// The same direction at length 1; zero stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline constexpr Vec2 kAnchorBottomLeft{0, 0};
inline constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 middle() const { return at(kAnchorMiddle); }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 middle() const { return origin + size.middle(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    /// Rectangles that only share an edge do not intersect.
    constexpr bool intersects(const Rect& other) const {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() &&
               other.minY() < maxY();
    }
    /// What both cover; empty when they do not intersect.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle that covers both.
    Rect merged(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to `xAxis * x + yAxis * y + offset`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    static constexpr Transform translation(Vec2 by) { return {.offset = by}; }
    static constexpr Transform scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
    static Transform rotation(float degrees);
    /// Leans the y axis to the right by `degrees.x`, and the x axis upwards by `degrees.y`.
    static Transform skewing(Vec2 degrees);

    constexpr Vec2 apply(Vec2 point) const { return applyLinear(point) + offset; }
    constexpr Vec2 applyLinear(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
    /// How far the x axis is turned, from 0 up to 360.
    float angle() const;
    /// A transform that flattens the plane has no inverse, and gives one that leads far outside any node.
    Transform inverse() const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyLinear(inner.xAxis), applyLinear(inner.yAxis), apply(inner.offset)};
    }
};

}  // namespace kivra
