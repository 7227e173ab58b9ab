#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace kelmar::content {

/// A closed polygon in a plane, convex or not, in either direction. It does not cross itself.
using Outline = std::vector<Vec2>;

/// A regular polygon of radius 1 that rests on a side.
Outline Round(int sides);
/// From -1 to 1 on both axes, with each corner cut off by `corner` (0..1).
Outline Squarish(float corner = 0);
/// `steps` + 1 points on a circle, with angles from the first axis towards the second.
Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
/// One after the other: straight runs and arcs as one outline.
Outline Joined(std::initializer_list<Outline> runs);
/// Every side moved inwards by `distance`, which has to be small beside the outline's narrowest place.
Outline Inset(const Outline& outline, float distance);

/// Triangles that cover the outline, as indices into it and turning the way it does.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline);

} // namespace kelmar::content
