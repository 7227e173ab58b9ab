#pragma once

#include "platform/navigation/agent_path.h"

namespace kelmar {

class Crowd;

/// The moving part of a `NavAgent`. It decides one stride at a time where to be at its end, and glides there over the
/// frames in between, so that a crowd's thinking costs the same at any frame rate.
class Walker {
public:
    static constexpr float STRIDE_SECONDS = 1.0f / 15;

    explicit Walker(NavAgent& owner) : agent(owner) {}

    const NavAgent& Agent() const { return agent; }
    AgentPath& Path() { return path; }
    Vec3 Position() const { return position; }
    Vec3 Velocity() const { return strideVelocity; }

    /// `firstStride` is the part of a stride after which it first thinks; agents that differ in it think in turn.
    void Join(float firstStride);
    /// Notes where the game has put its object.
    void Sense();
    void Advance(NavMesh& mesh, const Crowd& crowd, float deltaTime);

private:
    void PlanStride(NavMesh& mesh, const Crowd& crowd);
    Vec3 WantedVelocity(float distanceToGo) const;
    /// Bends `velocity` round the neighbours, and returns how far their crowding pushes it.
    Vec3 Avoid(const Crowd& crowd);
    bool GivesWayTo(const Walker& other) const;

    NavAgent& agent;
    AgentPath path;
    Vec3 position{0};
    bool displaced = false;
    float secondsLeft = 0;
    Vec3 strideVelocity{0};
    /// What it walks at by its own will: level, and without pushes.
    Vec3 velocity{0};
    /// Level; zero while it has nowhere to go.
    Vec3 heading{0};
};

} // namespace kelmar
