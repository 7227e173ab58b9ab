#include "platform/physics/body_simulation.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/core/world.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/listeners_of.h"
#include "platform/physics/participants.h"
#include "platform/physics/ragdoll_joint.h"

namespace kelmar {
namespace {

constexpr int SOLVER_ITERATIONS = 12;
/// Contacts beyond this many come from the heap.
constexpr int POOLED_CONTACTS = 512;
/// Slower than this, in metres a second, nothing bounces.
constexpr float LEAST_BOUNCING_SPEED = 1;
/// Newton metres, for each kilogram of a limb, with which its joint resists turning.
constexpr float JOINT_FRICTION = 0.3f;
constexpr int FIRST_ANGULAR_AXIS = 3;

// The cast from `void*` is right only if the pointer was stored as a `Participant*`, so whatever
// enters the world must have set it that way.
Participant& ParticipantOf(const btCollisionObject* object) {
    return *static_cast<Participant*>(object->getUserPointer());
}

class LayerFilter final : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const Physics& table) : physics(table) {}

    // Decides whether a pair may reach the narrow phase at all. A figure is met only if the other
    // side meets figures, and this is asked both ways. The layer test reads one row of the table:
    // with `a` on layer 2 and `b` on layer 5, the mask of layer 2 is shifted right by 5 and its
    // lowest bit decides.
    bool needBroadphaseCollision(btBroadphaseProxy* firstProxy, btBroadphaseProxy* secondProxy) const override {
        const auto* first = static_cast<const btCollisionObject*>(firstProxy->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(secondProxy->m_clientObject);
        if (first->isStaticObject() && second->isStaticObject()) return false;
        const Participant &a = ParticipantOf(first), &b = ParticipantOf(second);
        return a.collider && b.collider && (a.meetsFigures || !b.isFigure) && (b.meetsFigures || !a.isFigure) &&
               (physics.LayersCollidingWith(a.layer) >> b.layer & 1) != 0;
    }

private:
    const Physics& physics;
};

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return sizes;
}

/// The middle one of three Euler angles cannot pass 90 degrees, so that place goes to the axis that turns least.
RotateOrder OrderFor(const JointLimits& limits) {
    // The farthest turn either way counts for each axis. Limits from (-20, -5, -40) to (60, 10,
    // 40) give a reach of (60, 10, 40), so Y goes in the middle with `RO_ZYX`. On a tie Y is
    // preferred, then Z.
    const Vec3 reach = glm::max(glm::abs(limits.min), glm::abs(limits.max));
    if (reach.y <= reach.x && reach.y <= reach.z) return RO_ZYX;
    return reach.z <= reach.x ? RO_YZX : RO_YXZ;
}

// Builds the joint from where the two bodies are now, but with the rest rotation, so a limb that
// is already bent when it is made still has its limits measured from the rest pose. Both frames
// are turned by the same `axes`, which makes the limits count about the joint's own axes. The
// linear axes are left alone, and Bullet locks those by default, which holds the limb to its
// pivot.
std::unique_ptr<btTypedConstraint> MakeConstraint(const RagdollJoint& joint, const SimulatedBody& limb,
                                                  const SimulatedBody& parent) {
    const btTransform parentObject = parent.Rigid().getWorldTransform() * parent.ObjectFrame();
    const btVector3 pivot = limb.Rigid().getWorldTransform() * limb.ObjectFrame().getOrigin();
    const btTransform atRest(ToBullet(joint.RestRotation()), parentObject.invXform(pivot));
    const btTransform axes(ToBullet(joint.Limits().axes));
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        parent.Rigid(), limb.Rigid(), parent.ObjectFrame() * atRest * axes, limb.ObjectFrame() * axes,
        OrderFor(joint.Limits()));
    // Negating swaps the ends: limits of -30 to 45 degrees are passed on as -45 to 30, in radians.
    // The motor's target speed stays at its default of 0, so it acts as friction up to its
    // greatest force. An axis whose two limits are equal is locked and needs none.
    for (int axis = 0; axis < 3; ++axis) {
        const float min = Radians(joint.Limits().min[axis]);
        const float max = Radians(joint.Limits().max[axis]);
        // The library measures the parent's turn against the limb.
        constraint->setLimit(FIRST_ANGULAR_AXIS + axis, -max, -min);
        constraint->enableMotor(FIRST_ANGULAR_AXIS + axis, min < max);
        constraint->setMaxMotorForce(FIRST_ANGULAR_AXIS + axis, JOINT_FRICTION * limb.Rigid().getMass());
    }
    return constraint;
}

// A manifold can exist while its shapes are still apart, so its presence alone is no touch. A
// point counts if it is close enough or if the solver has pushed at it. The first such point is
// returned, not the deepest.
std::optional<Vec3> TouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() < Physics::CONTACT_OFFSET || point.getAppliedImpulse() > 0)
            return FromBullet(point.getPositionWorldOnB());
    }
    return {};
}

} // namespace

// The world uses the addresses of the other members, so it is declared last: it is built after
// them and destroyed before them.
struct BodySimulation::Library {
    explicit Library(const Physics& physics) : filter(physics) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
        world.getSolverInfo().m_restitutionVelocityThreshold = LEAST_BOUNCING_SPEED;
    }

    LayerFilter filter;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

BodySimulation::BodySimulation(const Physics& owner) : physics(owner), library(std::make_unique<Library>(owner)) {}

// Joints need no loop of their own, since unmaking a body also removes the constraints attached to
// it.
BodySimulation::~BodySimulation() {
    for (BodySlot& slot : bodies) Unmake(slot);
    for (const auto& standIn : standIns) library->world.removeCollisionObject(&standIn->Proxy());
}

// Only lists the body; its simulation is made in a later `Step`, by `MakeOutdatedBodies`.
void BodySimulation::Add(PhysicsBody& body) {
    bodies.push_back({&body, nullptr});
}

void BodySimulation::Remove(PhysicsBody& body) {
    const auto slot = std::find_if(bodies.begin(), bodies.end(), [&](const auto& each) { return each.body == &body; });
    if (slot == bodies.end()) return;
    Unmake(*slot);
    bodies.erase(slot);
}

void BodySimulation::Add(RagdollJoint& joint) {
    joints.push_back({&joint, nullptr});
    // Without this the joint would wait until some body happened to be made.
    jointsIncomplete = true;
}

void BodySimulation::Remove(RagdollJoint& joint) {
    const auto slot =
        std::find_if(joints.begin(), joints.end(), [&](const auto& each) { return each.joint == &joint; });
    if (slot == joints.end()) return;
    Unmake(*slot);
    joints.erase(slot);
}

void BodySimulation::Unmake(JointSlot& slot) {
    if (slot.constraint) library->world.removeConstraint(slot.constraint.get());
    slot.constraint.reset();
}

// The constraints go first, because they refer to the rigid body. Their slots stay listed, so that
// `MakeMissingJoints` can build them again once a body has been made.
void BodySimulation::Unmake(BodySlot& slot) {
    if (!slot.simulated) return;
    btRigidBody* const rigid = &slot.simulated->Rigid();
    for (JointSlot& each : joints)
        if (each.constraint &&
            (&each.constraint->getRigidBodyA() == rigid || &each.constraint->getRigidBodyB() == rigid))
            Unmake(each);
    library->world.removeRigidBody(rigid);
    slot.simulated.reset();
}

// Null means either that the body is not listed or that it has no simulation, as when it is
// kinematic.
SimulatedBody* BodySimulation::SimulationOf(const PhysicsBody* body) const {
    for (const BodySlot& slot : bodies)
        if (slot.body == body) return slot.simulated.get();
    return nullptr;
}

void BodySimulation::MakeOutdatedBodies() {
    bool made = false;
    for (BodySlot& slot : bodies) {
        if (!SimulatedBody::TakeOutdated(*slot.body)) continue;
        Unmake(slot);
        // A body that has become kinematic has just lost its old simulation and gets no new one.
        if (slot.body->Settings().kinematic) continue;
        slot.simulated = std::make_unique<SimulatedBody>(*slot.body, physics.Index().Cutter());
        library->world.addRigidBody(&slot.simulated->Rigid());
        made = true;
    }
    if (!made) return;
    jointsIncomplete = true;
    const auto depthOf = [](const BodySlot& slot) { return slot.simulated ? slot.simulated->Depth() : 0; };
    // `PlaceObjects` goes through the slots in this order, least depth first. Removing a slot
    // keeps the order, so sorting is needed only after bodies were made.
    std::stable_sort(bodies.begin(), bodies.end(),
                     [&](const auto& a, const auto& b) { return depthOf(a) < depthOf(b); });
}

void BodySimulation::MakeMissingJoints() {
    if (!std::exchange(jointsIncomplete, false)) return;
    for (JointSlot& slot : joints) {
        if (slot.constraint) continue;
        const SimulatedBody* const limb = SimulationOf(slot.joint->GetObject().Get<PhysicsBody>().Get());
        const SimulatedBody* const parent = SimulationOf(slot.joint->Connected().Get());
        // A joint needs a simulation at both ends. One that lacks it is passed over, and is tried
        // again only when a body is made or a joint is added, since the flag is already cleared.
        if (!limb || !parent || limb == parent) continue;
        slot.constraint = MakeConstraint(*slot.joint, *limb, *parent);
        library->world.addConstraint(slot.constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    }
}

void BodySimulation::DropUnneededStandIns() {
    std::erase_if(standIns, [&](const std::unique_ptr<StandIn>& standIn) {
        if (standIn->needed && standIn->collider) return false;
        library->world.removeCollisionObject(&standIn->Proxy());
        // Searched by value and not by collider, because the collider may be gone by now.
        std::erase_if(standInOf, [&](const auto& each) { return each.second == standIn.get(); });
        return true;
    });
}

void BodySimulation::LendSurroundings() {
    // First those whose collider is gone, since a new one may have its address.
    DropUnneededStandIns();
    // Each awake body marks again what it needs, and the call at the end drops the rest. Sleeping
    // bodies mark nothing, so once all are asleep no surroundings are kept.
    for (const auto& standIn : standIns) standIn->needed = false;

    for (const BodySlot& slot : bodies) {
        SimulatedBody* const body = slot.simulated.get();
        if (!body || !body->IsAwake() || !body->collider) continue;
        physics.Index().Gather(body->Reach(), physics.LayersCollidingWith(body->layer),
                               body->meetsFigures ? Among::All : Among::Obstacles, body->surroundings);
        std::erase_if(body->surroundings, [](const Collider* each) { return each->IsTrigger() || each->IsCarried(); });

        for (Collider* collider : body->surroundings) {
            StandIn*& standIn = standInOf[collider];
            if (!standIn) {
                standIn = standIns.emplace_back(std::make_unique<StandIn>(*collider, physics.Index().Cutter())).get();
                library->world.addCollisionObject(&standIn->Proxy());
            } else if (!std::exchange(standIn->needed, true) && standIn->FollowCollider()) {
                library->world.updateSingleAabb(&standIn->Proxy());
            }
        }
    }
    DropUnneededStandIns();
}

// Reports touches that are new in this step. Each mover's contacts are compared with its
// `touching` list from before, so a body resting on a floor is reported once and not at every
// step.
std::vector<BodySimulation::Impact> BodySimulation::FindImpacts() {
    std::vector<Impact> impacts;
    std::unordered_map<const Participant*, std::vector<Ref<Collider>>> touchingNow;
    const auto holds = [](const auto& list, const Ref<Collider>& collider) {
        return std::find(list.begin(), list.end(), collider) != list.end();
    };
    for (int i = 0; i < library->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *library->dispatcher.getManifoldByIndexInternal(i);
        const std::optional<Vec3> point = TouchingPoint(manifold);
        if (!point) continue;
        const Participant *mover = &ParticipantOf(manifold.getBody0()), *other = &ParticipantOf(manifold.getBody1());
        // What is static becomes the other one, so the touch is remembered by the body that can
        // move.
        if (manifold.getBody0()->isStaticObject()) std::swap(mover, other);
        std::vector<Ref<Collider>>& now = touchingNow[mover];
        // Two colliders may share several manifolds, which still make one impact.
        if (holds(now, other->collider)) continue;
        now.push_back(other->collider);
        if (holds(mover->touching, other->collider)) continue;
        // By now the solver has changed the velocities, so those from before the step are used.
        // Two bodies that meet head-on at 3 and 2 metres a second give 5.
        const float speed = Distance(mover->velocityBeforeStep, other->velocityBeforeStep);
        impacts.push_back({mover->collider, {other->collider, *point, speed}});
        impacts.push_back({other->collider, {mover->collider, *point, speed}});
    }
    // A body without contacts gets an empty list here, so touching the same thing later counts as
    // new. A sleeping one keeps its list, and does not strike its floor again on waking.
    for (const BodySlot& slot : bodies)
        if (slot.simulated && slot.simulated->IsAwake())
            slot.simulated->touching = std::move(touchingNow[slot.simulated.get()]);
    return impacts;
}

void BodySimulation::Step() {
    MakeOutdatedBodies();
    bool anyAwake = false;
    for (const BodySlot& slot : bodies) {
        if (!slot.simulated) continue;
        slot.simulated->BeginStep();
        anyAwake = anyAwake || slot.simulated->IsAwake();
    }
    MakeMissingJoints();
    LendSurroundings();
    if (!anyAwake) return;

    // With no substeps Bullet advances once by exactly this time, instead of saving up time for
    // fixed steps of its own.
    library->world.stepSimulation(FrameTime::PHYSICS_STEP, /*maxSubSteps=*/0);
    for (const BodySlot& slot : bodies)
        if (slot.simulated) slot.simulated->EndStep(physics.Index().Cutter());

    // The impacts are complete before the first listener runs. A listener may destroy a collider
    // that a later impact names, hence the checks inside the loop.
    for (const Impact& impact : FindImpacts())
        if (impact.collider && impact.collision.other)
            TellListeners<CollisionListener>(
                *impact.collider, [&](CollisionListener& listener) { listener.OnCollisionEnter(impact.collision); });
}

// Two passes, because placing an object also moves those below it: every body takes note of its
// object before any of them is moved.
void BodySimulation::PlaceObjects(float stepFraction) {
    for (const BodySlot& slot : bodies)
        if (slot.simulated) slot.simulated->AcceptPlacement();
    for (const BodySlot& slot : bodies)
        if (slot.simulated) slot.simulated->PlaceObject(stepFraction);
}

} // namespace kelmar
