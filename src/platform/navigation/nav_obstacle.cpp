#include "platform/navigation/nav_obstacle.h"

#include "platform/core/world.h"
#include "platform/navigation/navigation.h"

namespace kelmar {
namespace {

/// A hinged leaf's middle has moved this part of its width once it stands about half open.
constexpr float OPEN_BEYOND = 0.4f;

} // namespace

void NavObstacle::SetCarving(bool state) {
    carving = state;
    if (IsRunning()) OnEnable();
}

void NavObstacle::OnEnable() {
    if (carving) GetWorld().Use<Navigation>().WatchObstacle(*this);
}

bool NavObstacle::IsBlocking() const {
    if (!carving || !IsRunning()) return false;
    const OrientedBox box = WorldBox();
    return Distance(box.center, shutCenter) < OPEN_BEYOND * 2 * std::max(box.halfSize.x, box.halfSize.z);
}

OrientedBox NavObstacle::WorldBox() const {
    const Placement& placement = GetObject().WorldPlacement();
    return {placement.Point(leaf.center), placement.rotation, leaf.halfSize * glm::abs(placement.scale)};
}

} // namespace kelmar
