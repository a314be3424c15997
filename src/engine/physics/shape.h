#pragma once

#include <optional>
#include <span>

#include "engine/core/polygon.h"

namespace zentrix {

// A view of an area in world space: a circle (one point and a radius) or a polygon (counter-clockwise corners).
struct Shape {
    std::span<const Vec2> points;
    float radius = 0;
    // False for an outline, which may bend inward and have any number of corners.
    bool convex = true;
};

Rect BoundsOf(const Shape& shape);
// Whether the shapes met at any moment while `a` travelled by `motion`, relative to `b`, to where it is now.
bool Touch(const Shape& a, const Shape& b, Vec2 motion = {});
// The fraction of the segment at which it enters the shape; 0 when it starts inside.
std::optional<float> EntryFraction(const Shape& shape, Vec2 from, Vec2 to);

}  // namespace zentrix
