#include "platform/navigation/agent_path.h"

#include <array>

#include <recastnavigation/DetourNode.h>

#include "platform/navigation/nav_mesh.h"

namespace kelmar {
namespace {

constexpr int LONGEST_PATH = 512;
/// The library needs room in the corridor to stretch a path at either end.
constexpr int CORRIDOR_SIZE = LONGEST_PATH + 64;
constexpr int CORNERS_SURVEYED = 4;

// In metres.
/// A destination that moves farther at once is another one.
constexpr float LONGEST_CREEP = 2;
constexpr float SHORTEST_CREEP = 0.05f;
/// A path that ends no farther from its destination still leads there: the mesh keeps off the walls.
constexpr float END_TOLERANCE = 0.75f;
constexpr float AGENT_REACH = 3;
constexpr float DESTINATION_REACH = 12;
/// The game has put the agent beyond a wall or on another floor when the mesh cannot follow to within these.
constexpr float LEVEL_TOLERANCE = 0.2f;
constexpr float HEIGHT_TOLERANCE = 1;
constexpr float SHORTCUT_RANGE = 20;
/// A path that was cut short is planned onwards when this much of it is left.
constexpr float PLAN_ONWARDS_WITHIN = 10;

/// A path is stale once its end has crept by this part of its length.
constexpr float STALE_CREEP_SHARE = 0.3f;
constexpr float SECONDS_BETWEEN_PLANS = 0.5f;
/// A search that fails has seen the most polygons, and is likely to fail again.
constexpr float SECONDS_AFTER_FAILED_PLAN = 2;
constexpr float SECONDS_BETWEEN_SHORTCUTS = 0.5f;

Vec3 PointAt(const float* coordinates) {
    return {coordinates[0], coordinates[1], coordinates[2]};
}

float LevelDistance(Vec3 a, Vec3 b) {
    return Length(Horizontal(a - b));
}

} // namespace

AgentPath::AgentPath() {
    corridor.init(CORRIDOR_SIZE);
}

void AgentPath::SetDestination(Vec3 point) {
    if (!destination || Distance(point, *destination) > LONGEST_CREEP) awaitingFirstPlan = true;
    destination = point;
}

PathStatus AgentPath::Status() const {
    if (destination && lost) return PathStatus::Invalid;
    return awaitingFirstPlan ? PathStatus::Complete : status;
}

float AgentPath::RemainingFrom(Vec3 position) const {
    return awaitingFirstPlan ? Distance(position, *destination) : remaining;
}

Vec3 AgentPath::Position() const {
    return PointAt(corridor.getPos());
}

void AgentPath::LeaveMesh() {
    onMesh = false;
    awaitingFirstPlan = destination.has_value();
}

void AgentPath::Locate(NavMesh& mesh, Vec3 position) {
    float miss = INFINITE;
    if (onMesh && Distance(position, Position()) < AGENT_REACH) {
        const Vec3 reached = MoveTo(mesh, position);
        if (LevelDistance(reached, position) < LEVEL_TOLERANCE && std::abs(reached.y - position.y) < HEIGHT_TOLERANCE)
            return;
        miss = Distance(reached, position);
    }
    const std::optional<NavSpot> spot = mesh.Nearest(position, AGENT_REACH);
    if (spot && Distance(spot->point, position) > miss - LEVEL_TOLERANCE) return;
    LeaveMesh();
    lost = !spot;
    if (lost) return;
    corridor.reset(spot->polygon, &spot->point.x);
    onMesh = true;
}

Vec3 AgentPath::MoveTo(NavMesh& mesh, Vec3 point) {
    corridor.movePosition(&point.x, &mesh.Query(), &mesh.Filter());
    return Position();
}

Vec3 AgentPath::Steer(NavMesh& mesh, float secondsPassed) {
    secondsToNextPlan -= secondsPassed;
    secondsToNextShortcut -= secondsPassed;
    NoteDoors(mesh);
    if (!onMesh || !destination) return Vec3{0};
    if (!awaitingFirstPlan) FollowDestination(mesh);
    return Survey(mesh);
}

void AgentPath::NoteDoors(NavMesh& mesh) {
    if (std::exchange(doorRevision, mesh.DoorRevision()) == mesh.DoorRevision()) return;
    if (!mesh.Query().isValidPolyRef(corridor.getFirstPoly(), &mesh.Filter())) {
        onMesh = false;
        Locate(mesh, Position());
    } else if (destination && (status != PathStatus::Complete ||
                               !corridor.isValid(corridor.getPathCount(), &mesh.Query(), &mesh.Filter()))) {
        stale = true;
        secondsToNextPlan = 0;
    }
}

void AgentPath::FollowDestination(NavMesh& mesh) {
    const float creep = Distance(*destination, followed);
    if (creep < SHORTEST_CREEP) return;
    followed = *destination;
    crept += creep;
    if (crept > std::max(LONGEST_CREEP, remaining * STALE_CREEP_SHARE)) stale = true;
    if (status != PathStatus::Complete) {
        if (crept > END_TOLERANCE && remaining < PLAN_ONWARDS_WITHIN) stale = true;
        return;
    }
    corridor.moveTargetPosition(&followed.x, &mesh.Query(), &mesh.Filter());
    if (LevelDistance(PointAt(corridor.getTarget()), followed) > END_TOLERANCE) stale = true;
}

/// Measures what is left of the path, and returns the direction of its next corner.
Vec3 AgentPath::Survey(NavMesh& mesh) {
    // The library counts the agent's own position as a corner before it drops it.
    std::array<Vec3, CORNERS_SURVEYED + 1> corners;
    std::array<unsigned char, CORNERS_SURVEYED + 1> kinds{};
    std::array<dtPolyRef, CORNERS_SURVEYED + 1> polygons{};
    const int count = corridor.findCorners(&corners[0].x, kinds.data(), polygons.data(), CORNERS_SURVEYED + 1,
                                           &mesh.Query(), &mesh.Filter());
    Vec3 last = Position();
    remaining = 0;
    for (const Vec3& corner : std::span(corners).first(static_cast<size_t>(count)))
        remaining += LevelDistance(std::exchange(last, corner), corner);
    if (count == CORNERS_SURVEYED) remaining += LevelDistance(last, PointAt(corridor.getTarget()));
    if (cutShort && remaining < PLAN_ONWARDS_WITHIN && Distance(Position(), plannedFrom) > LONGEST_CREEP) stale = true;

    // A search goes from edge to edge of the polygons, and so leaves bends round nothing at all.
    if (count > 1 && secondsToNextShortcut <= 0) {
        corridor.optimizePathVisibility(&corners[1].x, SHORTCUT_RANGE, &mesh.Query(), &mesh.Filter());
        secondsToNextShortcut = SECONDS_BETWEEN_SHORTCUTS;
    }
    return count > 0 ? Normalized(Horizontal(corners[0] - Position())) : Vec3{0};
}

int AgentPath::Plan(NavMesh& mesh) {
    constexpr int LEAST_WORK = 20;
    awaitingFirstPlan = stale = cutShort = false;
    followed = *destination;
    crept = 0;
    plannedFrom = Position();
    secondsToNextPlan = SECONDS_AFTER_FAILED_PLAN;

    // A destination in a shut doorway, or just behind it, is not to be taken for one on this side.
    std::optional<NavSpot> goal = mesh.Nearest(followed, AGENT_REACH, Doors::AllOpen);
    if (!goal) goal = mesh.Nearest(followed, DESTINATION_REACH, Doors::AllOpen);
    dtNavMeshQuery& query = mesh.Query();
    std::array<dtPolyRef, LONGEST_PATH> polygons;
    int count = 0;
    const dtStatus result = goal ? query.findPath(corridor.getFirstPoly(), goal->polygon, &plannedFrom.x,
                                                  &goal->point.x, &mesh.Filter(), polygons.data(), &count, LONGEST_PATH)
                                 : DT_FAILURE;
    if (dtStatusFailed(result) || count == 0) {
        status = PathStatus::Invalid;
        corridor.reset(corridor.getFirstPoly(), &plannedFrom.x);
        remaining = 0;
        return LEAST_WORK;
    }

    const dtPolyRef last = polygons[static_cast<size_t>(count - 1)];
    Vec3 end = goal->point;
    if (last != goal->polygon) query.closestPointOnPoly(last, &goal->point.x, &end.x, nullptr);
    corridor.setCorridor(&end.x, polygons.data(), count);
    const bool arrives = last == goal->polygon;
    status = arrives && LevelDistance(end, followed) <= END_TOLERANCE ? PathStatus::Complete : PathStatus::Partial;
    cutShort = !arrives && dtStatusDetail(result, DT_OUT_OF_NODES | DT_BUFFER_TOO_SMALL);
    if (arrives) secondsToNextPlan = SECONDS_BETWEEN_PLANS;
    const int searched = count > 1 || !arrives ? query.getNodePool()->getNodeCount() : 0;
    Survey(mesh);
    return LEAST_WORK + searched;
}

} // namespace kelmar
