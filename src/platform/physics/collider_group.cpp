/*
 * Keeps one upright box for a whole figure in the collider index from creation to destruction, and
 * marks it stale whenever the object moves.
 */
#include "platform/physics/collider_group.h"

#include "platform/core/world.h"
#include "platform/physics/collider_index.h"

namespace kelmar {
namespace {

/// Feet dip below the figure's origin on slopes and stairs.
constexpr float DEPTH_BELOW = 0.3f;

} // namespace

void ColliderGroup::OnCreate() {
    WatchPlacement();
    GetWorld().Use<Physics>().Index().Add(*this);
}

void ColliderGroup::OnDestroy() {
    GetWorld().Use<Physics>().Index().Remove(*this);
}

void ColliderGroup::OnPlacementChanged() {
    GetWorld().Use<Physics>().Index().NoteMoved(slot);
}

// The object's rotation is left out, as the reach is measured around an upright line. At scale 1
// the defaults give a box 2.2 wide and 2.4 high.
Bounds ColliderGroup::WorldBounds() const {
    const Placement& placement = GetObject().WorldPlacement();
    const Vec3 scale = glm::abs(placement.scale);
    return {placement.position - Vec3{reach, DEPTH_BELOW, reach} * scale,
            placement.position + Vec3{reach, height, reach} * scale};
}

} // namespace kelmar
