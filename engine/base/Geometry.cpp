/*
 * Computes the rectangle and transform operations that are too long for the header. Rectangles are
 * built from a low and a high corner, and transforms work on their two axes and offset directly.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace kivra {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kFarAway = 1e9f;

// A negative extent becomes 0: spans 0 to 10 and 20 to 30 intersect from 20 with width 0, which
// isEmpty reports.
Rect between(Vec2 low, Vec2 high) {
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Rect Rect::merged(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Transform Transform::rotation(float degrees) {
    // Whole turns are dropped first, which keeps large angles precise. 90 degrees takes the x axis
    // to (0, -1), clockwise with y up.
    const float radians = std::fmod(degrees, 360.f) * kRadiansPerDegree;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {{cosine, -sine}, {sine, cosine}};
}

Transform Transform::skewing(Vec2 degrees) {
    return {{1, std::tan(degrees.y * kRadiansPerDegree)}, {std::tan(degrees.x * kRadiansPerDegree), 1}};
}

// Adds the extents of the two transformed edges instead of visiting four corners; `back` leads
// from the transformed origin to the box's lowest corner. A 10 by 4 rectangle turned by 90 degrees
// has edges (0, -10) and (4, 0), so the box starts 10 lower and measures 4 by 10.
Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    const Vec2 back{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                    std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + back,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

float Transform::angle() const {
    // atan2 measures anticlockwise, so it is subtracted: an x axis of (0, -1) gives 360 + 90 =
    // 450, wrapped to 90.
    return std::fmod(360 - std::atan2(xAxis.y, xAxis.x) / kRadiansPerDegree, 360.f);
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Both axes are zero here, so every point lands on the same distant spot and nothing is
    // divided by zero.
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
    Transform inverted{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes to be in place: undoing `p -> M p + offset` means applying the
    // inverse of M to -offset.
    inverted.offset = -inverted.applyLinear(offset);
    return inverted;
}

}  // namespace kivra
