#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zentrix {

// Positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);
bool Encloses(std::span<const Vec2> outline, Vec2 point);
// The triangles that make up a simple polygon of either winding.
std::vector<std::array<Vec2, 3>> Triangulate(std::span<const Vec2> outline);
// The part of a convex polygon that lies inside `box`.
std::vector<Vec2> ClipToBox(std::span<const Vec2> convex, const Rect& box);

}  // namespace zentrix
