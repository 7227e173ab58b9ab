#pragma once

#include <memory>

#include "platform/core/object.h"

namespace kelmar {

class Walker;

enum class PathStatus {
    Complete, ///< Also with no destination, and while a path is still being planned.
    Partial,  ///< It leads only as near as one can get.
    Invalid   ///< The agent or its destination is nowhere near the mesh.
};

/// Walks its object, whose origin is at the feet, to a destination, round walls and other agents, and turns it the way
/// it goes. The game may place and turn the object at any time; the agent goes on from there.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    /// Metres a second; less than 0 counts as 0.
    float speed = 3.5f;
    /// It halts when this much of its path is left.
    float stoppingDistance = 0;
    /// The room that it keeps from other agents; at most 0.5.
    float radius = 0.35f;
    /// Metres a second squared, and degrees a second.
    float acceleration = 12;
    float turnSpeed = 360;
    /// Of two agents that meet, the one with the higher number gives way.
    int avoidancePriority = 50;

    /// Cheap enough for every frame. A point that is not finite is refused with a log line.
    void SetDestination(Vec3 point);
    /// Metres to the end of its path; as the crow flies while a new one is being planned, and 0 with no destination.
    /// Exact for the last few corners, and never too long before them.
    float RemainingDistance() const;
    PathStatus Status() const;
    Vec3 Velocity() const;

    /// A stopped agent keeps its destination, stands where it is and costs nothing.
    void SetStopped(bool state) { stopped = state; }
    bool IsStopped() const { return stopped; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Walker> walker;
    bool stopped = false;
};

} // namespace kelmar
