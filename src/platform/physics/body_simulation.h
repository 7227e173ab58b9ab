#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/listeners.h"

class btTypedConstraint;

namespace kelmar {

class Physics;
class PhysicsBody;
class RagdollJoint;
class SimulatedBody;
class StandIn;

/// Steps the bodies in a world of the library's that holds only them and the few colliders near them, so that a step
/// costs the same on any map, and nothing while all of them sleep.
class BodySimulation {
public:
    explicit BodySimulation(const Physics& owner);
    ~BodySimulation();

    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    void Add(RagdollJoint& joint);
    void Remove(RagdollJoint& joint);

    void Step();
    /// Between where the last step found the bodies and where it left them.
    void PlaceObjects(float stepFraction);

private:
    struct Library;
    struct BodySlot {
        PhysicsBody* body;
        /// Empty before its first step, and while it is kinematic.
        std::unique_ptr<SimulatedBody> simulated;
    };
    struct JointSlot {
        RagdollJoint* joint;
        std::unique_ptr<btTypedConstraint> constraint;
    };
    struct Impact {
        Ref<Collider> collider;
        Collision collision;
    };

    void MakeOutdatedBodies();
    void MakeMissingJoints();
    void Unmake(BodySlot& slot);
    void Unmake(JointSlot& slot);
    SimulatedBody* SimulationOf(const PhysicsBody* body) const;
    void LendSurroundings();
    void DropUnneededStandIns();
    std::vector<Impact> FindImpacts();

    const Physics& physics;
    std::unique_ptr<Library> library;
    /// Parents before their children, whom placing them moves.
    std::vector<BodySlot> bodies;
    std::vector<JointSlot> joints;
    std::vector<std::unique_ptr<StandIn>> standIns;
    std::unordered_map<const Collider*, StandIn*> standInOf;
    bool jointsIncomplete = false;
};

} // namespace kelmar
