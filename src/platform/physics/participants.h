#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/collider.h"
#include "platform/physics/geometry.h"
#include "platform/physics/physics_body.h"

namespace kelmar {

class ShapeCutter;

/// What each object of the library's world points back to.
struct Participant {
    /// For a body, the first of its colliders; empty if it has none.
    Ref<Collider> collider;
    int layer = 0;
    bool isFigure = false;
    bool meetsFigures = true;
    Vec3 velocityBeforeStep{0};
    /// What it touched in the last step that moved it.
    std::vector<Ref<Collider>> touching;
};

/// A collider without a moving body, lent to the library's world for as long as a body is near it.
class StandIn : public Participant {
public:
    StandIn(Collider& original, ShapeCutter& cutter);

    /// Returns whether it had moved.
    bool FollowCollider();
    btCollisionObject& Proxy() { return proxy; }

    bool needed = true;

private:
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject proxy;
};

/// A `PhysicsBody` as the library has it: made from its colliders as they are, and made anew when they change.
class SimulatedBody : public Participant {
public:
    SimulatedBody(PhysicsBody& source, ShapeCutter& cutter);
    ~SimulatedBody();

    /// Takes the news, so it says so only once.
    static bool TakeOutdated(PhysicsBody& body) { return std::exchange(body.outdated, false); }

    btRigidBody& Rigid() const { return *rigid; }
    bool IsAwake() const { return rigid->isActive(); }
    /// Where its object is, relative to its centre of mass.
    const btTransform& ObjectFrame() const { return objectFrame; }
    /// How many objects are above its own.
    int Depth() const { return depth; }

    /// Takes over what the game has done since the last step: pushes, and placing its object.
    void BeginStep();
    /// All that it can reach in this step.
    Bounds Reach() const;
    /// Holds it back if it went through something, and tells the component.
    void EndStep(ShapeCutter& cutter);
    /// Follows the object instead, if the game has placed that. Call it for all bodies before `PlaceObject`.
    void AcceptPlacement();
    void PlaceObject(float stepFraction);

    /// The colliders without a moving body that are within its reach.
    std::vector<Collider*> surroundings;

private:
    btTransform MakeShape(ShapeCutter& cutter);
    void KeepFromPassingThrough(ShapeCutter& cutter);

    PhysicsBody& body;
    std::vector<Ref<Collider>> colliders;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    btTransform objectFrame;
    btTransform beforeStep;
    /// Of its object, as we last left it.
    Placement placed;
    /// Of the smallest sphere that fits inside a part.
    float innerRadius = INFINITE;
    int depth = 0;
    bool restingPlaceShown = false;
};

} // namespace kelmar
