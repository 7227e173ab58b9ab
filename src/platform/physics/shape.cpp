/*
 * Works out the world-space boxes that let searches pass over distant shapes, and how deep a point
 * lies under the ground. A mesh is boxed in its own space first, and that turned box is then boxed
 * along the world's axes.
 */
#include "platform/physics/shape.h"

#include "platform/core/height_map.h"

namespace kelmar {
namespace {

/// The ground counts as this thick, so that what has slipped under it is still found near it and lifted out.
constexpr float GROUND_THICKNESS = 5;

} // namespace

Vec3 OrientedBox::Corner(int index) const {
    // Index 5 has bits 0 and 2 set and gives the signs (1, -1, 1).
    const Vec3 sides{index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1};
    return center + rotation * (halfSize * sides);
}

float GroundShape::DepthOf(Vec3 point) const {
    const Vec3 local = point - origin;
    // Beyond the rim there is no height to read, and -INFINITE compares as above the ground.
    if (std::min(local.x, local.z) < 0 || std::max(local.x, local.z) > map->Size()) return -INFINITE;
    return map->HeightAt(local.x, local.z) - local.y;
}

OrientedBox BoxAround(const MeshShape& placed) {
    const Placement& placement = placed.placement;
    // A mirrored mesh has a negative scale, which must not make the box negative: size 3 at scale
    // -2 gives a half size of 3.
    return {placement.Point(placed.localBounds.Center()), placement.rotation,
            glm::abs(placement.scale) * placed.localBounds.Size() * 0.5f};
}

Bounds BoundsOf(const Capsule& capsule) {
    return Grown({glm::min(capsule.from, capsule.to), glm::max(capsule.from, capsule.to)}, Vec3{capsule.radius});
}

Bounds BoundsOf(const OrientedBox& box) {
    // The columns are the box's own axes in the world. Adding their absolute parts gives the
    // farthest corner along each world axis: a unit half size turned 45 degrees about y reaches
    // 0.71 + 0.71 = 1.41 along x.
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * box.halfSize.x + glm::abs(axes[1]) * box.halfSize.y + glm::abs(axes[2]) * box.halfSize.z;
    return {box.center - reach, box.center + reach};
}

Bounds BoundsOf(const ColliderShape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) return BoundsOf(*capsule);
    if (const auto* box = std::get_if<OrientedBox>(&shape)) return BoundsOf(*box);
    if (const auto* mesh = std::get_if<MeshShape>(&shape)) return BoundsOf(BoxAround(*mesh));
    const auto& ground = std::get<GroundShape>(shape);
    const float size = ground.map->Size();
    // Only the underside is thickened: with a lowest height of 2 the box starts 3 below the
    // origin.
    return {ground.origin + UP * (ground.lowest - GROUND_THICKNESS), ground.origin + Vec3{size, ground.highest, size}};
}

} // namespace kelmar
