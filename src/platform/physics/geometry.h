#pragma once

#include <optional>
#include <variant>

#include "platform/physics/shape.h"

/// Exact distances and casts between convex pieces. Directions have unit length.
namespace kelmar::geometry {

/// Its front is the side that `Cross(b - a, c - a)` points to.
struct Triangle {
    Vec3 a, b, c;

    Vec3 Normal() const;
};

/// A triangle of a mesh, in the world. Its front stays outside when the placement mirrors it.
Triangle PlacedTriangle(const Placement& placement, Vec3 a, Vec3 b, Vec3 c);

/// A whole convex collider, or one triangle of another.
using Piece = std::variant<Capsule, OrientedBox, Triangle>;

struct Separation {
    /// On the piece.
    Vec3 point;
    /// Away from the piece.
    Vec3 normal;
    /// Negative when the two overlap, by as much as the capsule must move along the normal to get clear.
    float gap;
};

struct Touch {
    float distance;
    Vec3 point;
    Vec3 normal;
};

Separation Separate(const Capsule& capsule, const Piece& piece);

/// Where a moving capsule first meets the piece. One that touches it already is stopped only from going further in.
std::optional<Touch> Sweep(const Capsule& capsule, Vec3 direction, float maxDistance, const Piece& piece);

/// Misses a piece that contains the origin, and the back of a triangle. A radius of 0 casts a plain ray.
std::optional<Touch> Cast(const Ray& ray, float radius, float maxDistance, const Piece& piece);

/// The stretch of a ray, from 0 to `maxDistance`, that lies within a box.
struct Span {
    float enter;
    float leave;
};
std::optional<Span> Clip(const Ray& ray, float maxDistance, const Bounds& bounds);

/// A mesh counts as the box round it, and the ground as nothing.
bool Intersect(const ColliderShape& first, const ColliderShape& second);

} // namespace kelmar::geometry
