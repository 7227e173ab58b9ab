#include "platform/navigation/navigation.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/navigation/crowd.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_obstacle.h"

namespace kelmar {
namespace {

/// How far from the mesh the ends of a route may lie.
constexpr float ROUTE_END_REACH = 3;
/// Someone who stands against a wall is this far outside the mesh at most.
constexpr float STANDING_TOLERANCE = 0.75f;

bool Accepts(Vec3 point, float distance) {
    const bool finite = IsFinite(point) && IsFinite(distance);
    if (!finite) Log::Warning("A question to path finding that is not finite was refused");
    return finite;
}

} // namespace

Navigation::Navigation(World& owner, NavigationOptions chosen)
    : world(owner), options(std::move(chosen)), crowd(std::make_unique<Crowd>()) {
    world.At(Phase::Navigation).Subscribe(this, &Navigation::Update);
}

Navigation::~Navigation() = default;

void Navigation::SetMesh(std::shared_ptr<NavMesh> current) {
    mesh = std::move(current);
    crowd->LeaveMesh();
    std::erase_if(obstacles, [](const WatchedObstacle& each) { return !each.obstacle; });
}

void Navigation::WatchObstacle(NavObstacle& obstacle) {
    std::erase_if(obstacles, [&](const WatchedObstacle& each) { return each.obstacle.Get() == &obstacle; });
    obstacles.push_back({obstacle, obstacle.doorway});
}

void Navigation::Update() {
    if (!mesh) return;
    for (WatchedObstacle& each : obstacles) {
        if (each.obstacle) each.doorway = each.obstacle->doorway;
        mesh->SetDoorwayShut(each.doorway, each.obstacle && each.obstacle->IsBlocking());
    }
    std::erase_if(obstacles, [](const WatchedObstacle& each) { return !each.obstacle || !each.obstacle->IsCarving(); });
    crowd->Update(*mesh, world.Time().delta);
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) const {
    if (!Accepts(point, maxDistance) || !mesh) return {};
    // The mesh's own height is too rough to search by a short distance.
    const std::optional<NavSpot> spot = mesh->Nearest(point, maxDistance + STANDING_TOLERANCE);
    if (!spot) return {};
    const Vec3 nearest = mesh->OnGround(spot->point);
    if (Distance(nearest, point) > maxDistance) return {};
    return nearest;
}

std::vector<Vec3> Navigation::FindRoute(Vec3 from, Vec3 to) const {
    if (!Accepts(from, 0) || !Accepts(to, 0) || !mesh) return {};
    const std::optional<NavSpot> start = mesh->Nearest(from, ROUTE_END_REACH, Doors::AllOpen);
    const std::optional<NavSpot> end = mesh->Nearest(to, ROUTE_END_REACH, Doors::AllOpen);
    return start && end ? mesh->Route(*start, *end) : std::vector<Vec3>();
}

bool Navigation::CanWalk(Vec3 from, Vec3 to, float reach) const {
    if (!Accepts(from, 0) || !Accepts(to, reach) || !mesh) return false;
    // The mesh is all of one piece, so there is no way to search for.
    return mesh->CanBeApproached(from, STANDING_TOLERANCE) && mesh->CanBeApproached(to, reach);
}

} // namespace kelmar
