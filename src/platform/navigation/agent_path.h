#pragma once

#include <optional>

#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/nav_agent.h"

namespace kelmar {

class NavMesh;

/// Where an agent is on the mesh, and the polygons from there to its destination. A destination that creeps is
/// followed by stretching the path's end; a search is asked for only when that fails or the path has grown stale.
class AgentPath {
public:
    AgentPath();

    void SetDestination(Vec3 point);
    PathStatus Status() const;
    float RemainingFrom(Vec3 position) const;

    bool IsOnMesh() const { return onMesh; }
    void LeaveMesh();
    /// Finds the agent anew, after the game has placed it.
    void Locate(NavMesh& mesh, Vec3 position);
    /// As far towards the point as the walls allow; returns where that is.
    Vec3 MoveTo(NavMesh& mesh, Vec3 point);
    Vec3 Position() const;

    /// Takes note of doors and of the destination's creeping, and returns the level direction to go in, or zero.
    Vec3 Steer(NavMesh& mesh, float secondsPassed);
    /// As of the last `Steer`, along the path that it has.
    float Remaining() const { return remaining; }

    /// It has a new destination and no path there yet.
    bool IsAwaitingFirstPlan() const { return awaitingFirstPlan; }
    bool WantsPlan() const { return IsOnMesh() && (awaitingFirstPlan || (stale && secondsToNextPlan <= 0)); }
    /// Returns the work done, in polygons searched.
    int Plan(NavMesh& mesh);

private:
    void NoteDoors(NavMesh& mesh);
    void FollowDestination(NavMesh& mesh);
    Vec3 Survey(NavMesh& mesh);

    dtPathCorridor corridor;
    bool onMesh = false;
    /// It was looked for on the mesh and not found.
    bool lost = false;
    std::optional<Vec3> destination;
    /// The destination as the path last took note of it.
    Vec3 followed{0};
    /// Metres that the destination has crept since the last search.
    float crept = 0;
    Vec3 plannedFrom{0};
    PathStatus status = PathStatus::Complete;
    float remaining = 0;
    bool awaitingFirstPlan = false;
    bool stale = false;
    /// The search gave up before it had seen everything.
    bool cutShort = false;
    float secondsToNextPlan = 0;
    float secondsToNextShortcut = 0;
    uint32_t doorRevision = 0;
};

} // namespace kelmar
