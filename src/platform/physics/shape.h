#pragma once

#include <variant>

#include "platform/core/math.h"
#include "platform/core/resources.h"

// What a collider fills, as plain values in the world's space.

namespace kelmar {

struct HeightMap;
struct Mesh;

/// Everything within `radius` of a segment: a sphere when the ends meet, a point when the radius is 0 as well.
struct Capsule {
    Vec3 from{0};
    Vec3 to{0};
    float radius = 0;

    Vec3 Center() const { return (from + to) * 0.5f; }
    Capsule Moved(Vec3 offset) const { return {from + offset, to + offset, radius}; }
};

struct OrientedBox {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfSize{0};

    /// Bits 0, 1 and 2 of `index` choose the positive side of x, y and z.
    Vec3 Corner(int index) const;
};

struct MeshShape {
    Asset<Mesh> mesh;
    Placement placement;
    Bounds localBounds;
};

struct GroundShape {
    Asset<HeightMap> map;
    Vec3 origin{0};
    /// The range of the map's own heights.
    float lowest = 0;
    float highest = 0;

    /// How far under the ground `point` is: negative above it, and beyond the rim.
    float DepthOf(Vec3 point) const;
};

using ColliderShape = std::variant<Capsule, OrientedBox, MeshShape, GroundShape>;

/// The box round a mesh, turned with it.
OrientedBox BoxAround(const MeshShape& placed);

Bounds BoundsOf(const Capsule& capsule);
Bounds BoundsOf(const OrientedBox& box);
Bounds BoundsOf(const ColliderShape& shape);

inline Bounds Grown(const Bounds& bounds, Vec3 margin) {
    return {bounds.min - margin, bounds.max + margin};
}

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

} // namespace kelmar
