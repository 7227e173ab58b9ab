/*
 * Gives colliders and bodies their counterparts in Bullet and carries motion between the two. A
 * StandIn follows one collider; a SimulatedBody joins the solid colliders under its object into
 * one rigid body about their centre of mass. BeginStep takes over placements and speeds set from
 * outside, EndStep corrects the result and hands the speed back, and PlaceObject shows the object
 * somewhere between the last two states. The frame before the step, the object's frame relative to
 * the centre of mass, and the placement last written link these calls.
 */
#include "platform/physics/participants.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/height_map.h"
#include "platform/core/world.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics.h"
#include "platform/physics/shape_cutter.h"
#include "platform/render/mesh.h"

namespace kelmar {
namespace {

// The least radius and half size given to the library, and the length below which a capsule counts
// as a sphere.
constexpr float THINNEST = 0.005f;
constexpr float FRICTION = 0.75f;
/// Without it a grenade would roll on for ever.
constexpr float ROLLING_FRICTION = 0.015f;
/// A body falls asleep after staying below these, in metres and radians a second.
constexpr float RESTING_SPEED = 0.12f;
constexpr float RESTING_SPIN = 0.6f;
// In radians a second; EndStep enforces it.
constexpr float TOP_SPIN = 25;
/// A thin body spins about its length so easily that the solver cannot keep up, so it is given this share of the
/// inertia about its other axes.
constexpr float LEAST_INERTIA_SHARE = 0.5f;
/// Round a body's path, for what joints and contacts add to its speed during the step.
constexpr float REACH_MARGIN = 0.2f;

// Holds size and scale only; FrameOf gives the place. The two must agree on where each form has
// its origin.
std::unique_ptr<btCollisionShape> LibraryShape(const ColliderShape& shape, ShapeCutter& cutter) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        const float radius = std::max(capsule->radius, THINNEST);
        const float length = Distance(capsule->from, capsule->to);
        if (length < THINNEST) return std::make_unique<btSphereShape>(radius);
        // Bullet's capsule stands along Y and takes the length between the centres of its round
        // ends, so FrameOf turns UP to the capsule's direction.
        return std::make_unique<btCapsuleShape>(radius, length);
    }
    if (const auto* box = std::get_if<OrientedBox>(&shape))
        return std::make_unique<btBoxShape>(ToBullet(glm::max(box->halfSize, THINNEST)));
    if (const auto* placed = std::get_if<MeshShape>(&shape)) {
        if (placed->mesh->TriangleCount() == 0) return std::make_unique<btEmptyShape>();
        // The shape points to the cutter's tree, which must outlive it. The scale is kept apart,
        // so the tree itself is not scaled.
        return std::make_unique<btScaledBvhTriangleMeshShape>(&cutter.TreeOf(placed->mesh),
                                                              ToBullet(placed->placement.scale));
    }
    const auto& ground = std::get<GroundShape>(shape);
    const HeightMap& map = *ground.map;
    constexpr int UP_AXIS = 1;
    constexpr bool SPLIT_AS_OUR_CELLS = true;
    // Bullet reads the heights in place, so the map's array must neither move nor go away while
    // the shape is in use.
    auto field = std::make_unique<btHeightfieldTerrainShape>(
        map.samples, map.samples, map.heights.data(), ground.lowest, ground.highest, UP_AXIS, SPLIT_AS_OUR_CELLS);
    // Bullet sets samples one unit apart, so the spacing becomes the scale; heights stay as they
    // are.
    field->setLocalScaling({map.spacing, 1, map.spacing});
    return field;
}

/// Where the library's form of a shape has its origin.
btTransform FrameOf(const ColliderShape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        // Must match the test in LibraryShape. Ends this close give no direction to turn to.
        const bool round = Distance(capsule->from, capsule->to) < THINNEST;
        return ToBullet(capsule->Center(), round ? Quat{} : FromToRotation(UP, capsule->to - capsule->from));
    }
    if (const auto* box = std::get_if<OrientedBox>(&shape)) return ToBullet(box->center, box->rotation);
    if (const auto* placed = std::get_if<MeshShape>(&shape))
        return ToBullet(placed->placement.position, placed->placement.rotation);
    const auto& ground = std::get<GroundShape>(shape);
    // Bullet centres a height field on its grid and on its range of heights. A size of 100 and
    // heights from -10 to 30 put the frame at the origin plus (50, 10, 50).
    const float middle = ground.map->Size() / 2;
    return ToBullet(ground.origin + Vec3{middle, (ground.lowest + ground.highest) / 2, middle}, {});
}

/// A capsule or a box, as a moving body needs.
ColliderShape ConvexShapeOf(const Collider& collider) {
    // Bullet's triangle trees and height fields are meant for things that stand still, so both
    // become boxes here.
    const ColliderShape shape = collider.WorldShape();
    if (const auto* placed = std::get_if<MeshShape>(&shape)) return BoxAround(*placed);
    if (!std::holds_alternative<GroundShape>(shape)) return shape;
    const Bounds bounds = BoundsOf(shape);
    return OrientedBox{bounds.Center(), {}, bounds.Size() * 0.5f};
}

// The largest sphere that fits at the centre: half sizes of 0.1, 0.3 and 0.02 give 0.02.
float InnerRadiusOf(const ColliderShape& convex) {
    if (const auto* capsule = std::get_if<Capsule>(&convex)) return capsule->radius;
    const Vec3 half = std::get<OrientedBox>(convex).halfSize;
    return std::min({half.x, half.y, half.z});
}

void AppendSolidColliders(const Object& object, std::vector<Ref<Collider>>& found) {
    for (const Ref<Collider>& collider : object.GetAll<Collider>())
        if (collider->IsRunning() && !collider->IsTrigger() && !collider->IsPartOfFigure()) found.push_back(collider);
    // A child with a body of its own keeps its colliders, and those below it, to itself.
    for (const Object* child : object.Children())
        if (!child->Get<PhysicsBody>()) AppendSolidColliders(*child, found);
}

btTransform FrameOfObject(const Object& object) {
    return ToBullet(object.Position(), object.Rotation());
}

/// The library takes drag as the share that is lost in a second.
float DampingFor(float drag) {
    // What remains after a second is e to the power of -drag: a drag of 0.5 loses about 0.39.
    // Negative drag counts as none.
    return 1 - std::exp(-std::max(drag, 0.0f));
}

} // namespace

StandIn::StandIn(Collider& original, ShapeCutter& cutter) : shape(LibraryShape(original.WorldShape(), cutter)) {
    collider = original;
    layer = original.GetObject().Layer();
    isFigure = original.IsPartOfFigure();
    proxy.setCollisionShape(shape.get());
    // A void pointer must be cast back to the type it came from, so both classes here store a
    // Participant.
    proxy.setUserPointer(static_cast<Participant*>(this));
    proxy.setActivationState(ISLAND_SLEEPING);
    // The library multiplies the two sides' values, so these leave it to the body.
    proxy.setFriction(1);
    proxy.setRestitution(1);
    FollowCollider();
}

// Returns whether the collider's frame has changed since the last call.
bool StandIn::FollowCollider() {
    const btTransform frame = FrameOf(collider->WorldShape());
    if (frame == proxy.getWorldTransform()) return false;
    proxy.setWorldTransform(frame);
    return true;
}

SimulatedBody::SimulatedBody(PhysicsBody& source, ShapeCutter& cutter) : body(source) {
    const Object& object = body.GetObject();
    const BodySettings& settings = body.settings;
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) ++depth;
    AppendSolidColliders(object, colliders);
    // Cleared again by the destructor.
    for (const Ref<Collider>& each : colliders) each->carried = true;
    // The first collider found speaks for the whole body, its layer included; the object's own
    // colliders come before its children's.
    if (!colliders.empty()) collider = colliders.front();
    layer = collider ? collider->GetObject().Layer() : object.Layer();
    meetsFigures = settings.meetsFigures;

    // Needs the colliders gathered above, and returns the frame of the centre of mass. The next
    // line stores the object's frame as seen from there, so that centre frame times objectFrame
    // gives the object.
    beforeStep = MakeShape(cutter);
    objectFrame = beforeStep.inverseTimes(FrameOfObject(object));
    placed = object.WorldPlacement();

    btVector3 inertia;
    shape->calculateLocalInertia(settings.mass, inertia);
    // Raises the small components to half the largest: (0.01, 1, 1) becomes (0.5, 1, 1).
    inertia.setMax(ToBullet(Vec3{inertia[inertia.maxAxis()] * LEAST_INERTIA_SHARE}));
    btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = beforeStep;
    info.m_linearDamping = DampingFor(settings.drag);
    info.m_angularDamping = DampingFor(settings.angularDrag);
    info.m_friction = FRICTION;
    // A lone box rests on its faces and gets none; round shapes and compounds do.
    info.m_rollingFriction = info.m_spinningFriction = shape->isPolyhedral() ? 0 : ROLLING_FRICTION;
    info.m_restitution = settings.bounciness;
    info.m_linearSleepingThreshold = RESTING_SPEED;
    info.m_angularSleepingThreshold = RESTING_SPIN;
    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(static_cast<Participant*>(this));
    // Without this flag, adding the body to a world would replace its gravity with the world's.
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid->setGravity(ToBullet(settings.gravity ? Physics::GRAVITY : Vec3{0}));
    if (settings.frozenRotation) rigid->setAngularFactor(0);
}

SimulatedBody::~SimulatedBody() {
    for (const Ref<Collider>& each : colliders)
        if (each) each->carried = false;
}

/// Returns the frame of its centre of mass.
btTransform SimulatedBody::MakeShape(ShapeCutter& cutter) {
    btTransform frame = FrameOfObject(body.GetObject());
    std::vector<btTransform> partFrames;
    btVector3 weightedCenters(0, 0, 0);
    float totalVolume = 0;
    for (const Ref<Collider>& each : colliders) {
        const ColliderShape convex = ConvexShapeOf(*each);
        // The box round a part stands in for its volume. Weights of 3 at x = 0 and 1 at x = 4 put
        // the centre at x = 1. The least size keeps a flat part from weighing nothing.
        const Vec3 size = glm::max(BoundsOf(convex).Size(), THINNEST);
        parts.push_back(LibraryShape(convex, cutter));
        partFrames.push_back(FrameOf(convex));
        weightedCenters += partFrames.back().getOrigin() * (size.x * size.y * size.z);
        totalVolume += size.x * size.y * size.z;
        // The thinnest part sets the core that KeepFromPassingThrough uses.
        innerRadius = std::min(innerRadius, InnerRadiusOf(convex));
    }
    if (parts.empty()) {
        // A body without colliders still needs a shape, and turns about its object's origin.
        shape = std::make_unique<btSphereShape>(THINNEST);
        return frame;
    }
    // One part needs no compound, and its own frame serves as the centre of mass.
    if (parts.size() == 1) {
        shape = std::move(parts.front());
        return partFrames.front();
    }
    frame.setOrigin(weightedCenters / totalVolume);
    auto compound = std::make_unique<btCompoundShape>();
    // The compound holds bare pointers, so parts must keep the shapes alive.
    for (size_t i = 0; i < parts.size(); ++i)
        compound->addChildShape(frame.inverseTimes(partFrames[i]), parts[i].get());
    shape = std::move(compound);
    return frame;
}

void SimulatedBody::AcceptPlacement() {
    const Placement& now = body.GetObject().WorldPlacement();
    // Compared with what PlaceObject last wrote, so a blended placement does not count as a move
    // and the rigid body keeps its exact one.
    if (now.position == placed.position && now.rotation == placed.rotation) return;
    placed = now;
    // Also sets the start of the blend, so the object jumps to its new place instead of gliding
    // there.
    beforeStep = FrameOfObject(body.GetObject()) * objectFrame.inverse();
    rigid->setCenterOfMassTransform(beforeStep);
    rigid->activate();
}

void SimulatedBody::BeginStep() {
    // Comes first, because beforeStep below must include a move from outside.
    AcceptPlacement();
    // EndStep wrote this same value, so a difference means someone set a new speed. An unchanged
    // one leaves a sleeping body asleep.
    if (body.velocity != FromBullet(rigid->getLinearVelocity())) {
        rigid->setLinearVelocity(ToBullet(body.velocity));
        rigid->activate();
    }
    if (collider) layer = collider->GetObject().Layer();
    velocityBeforeStep = body.velocity;
    beforeStep = rigid->getWorldTransform();
    surroundings.clear();
}

// Call it after BeginStep, whose speed it uses. At 10 metres a second, a step of 0.02 seconds
// would add 0.2 to the margin.
Bounds SimulatedBody::Reach() const {
    btVector3 min, max;
    rigid->getAabb(min, max);
    return Grown({FromBullet(min), FromBullet(max)},
                 Vec3{REACH_MARGIN + Length(velocityBeforeStep) * FrameTime::PHYSICS_STEP});
}

void SimulatedBody::EndStep(ShapeCutter& cutter) {
    // Comes before the speed is handed back, and changes the position but not the speed.
    if (body.settings.continuous) KeepFromPassingThrough(cutter);
    const float spin = rigid->getAngularVelocity().length();
    // Keeps the axis: a spin of 50 is halved.
    if (spin > TOP_SPIN) rigid->setAngularVelocity(rigid->getAngularVelocity() * (TOP_SPIN / spin));
    body.velocity = FromBullet(rigid->getLinearVelocity());
    body.asleep = !IsAwake();
}

/// Stops the body where its core meets a surface, still at speed. That is deep enough for the next step to find the
/// contact and bounce it off, and shallow enough for that to be on the right side.
void SimulatedBody::KeepFromPassingThrough(ShapeCutter& cutter) {
    // A reference into the rigid body, so assigning to it moves the body.
    btVector3& center = rigid->getWorldTransform().getOrigin();
    const Vec3 from = FromBullet(beforeStep.getOrigin());
    const float core = std::max(innerRadius, THINNEST) / 2;
    float distance = Distance(from, FromBullet(center));
    // A step no longer than the core leaves the sphere out and relies on the ray.
    const bool fast = distance > core;
    if (distance > 0) {
        const Ray path{from, (FromBullet(center) - from) / distance};
        // Each hit can only shorten the path, so later colliders are searched over what is left of
        // it.
        for (const Collider* each : surroundings) {
            const ColliderShape other = each->WorldShape();
            // The sphere passes over a surface that it starts in; the bare ray still catches that.
            if (const auto touch = fast ? cutter.Cast(other, path, core, distance) : std::nullopt)
                distance = touch->distance;
            // Looks one core farther than the path and stops one core short. With a path of 0.04
            // and a core of 0.05, a wall straight ahead at 0.07 stops the centre at 0.02.
            if (const auto touch = cutter.Cast(other, path, 0, distance + core))
                distance = std::max(touch->distance - core, 0.0f);
        }
        center = ToBullet(path.At(distance));
    }
    // Joints can drag a limb under the ground too slowly for that to notice.
    for (const Collider* each : surroundings)
        if (const ColliderShape other = each->WorldShape(); const auto* ground = std::get_if<GroundShape>(&other))
            center.setY(center.y() + std::max(ground->DepthOf(FromBullet(center)) + core, 0.0f));
}

void SimulatedBody::PlaceObject(float stepFraction) {
    Object& object = body.GetObject();
    // A moved parent carries the object along, so even a sleeping body must put it back.
    const bool movedByParent = object.Position() != placed.position || object.Rotation() != placed.rotation;
    // A sleeping body is written once, at its final place, and then left alone.
    if (!IsAwake() && restingPlaceShown && !movedByParent) return;
    restingPlaceShown = !IsAwake();

    const float t = IsAwake() ? stepFraction : 1;
    const btTransform& now = rigid->getWorldTransform();
    const Vec3 center = Lerp(FromBullet(beforeStep.getOrigin()), FromBullet(now.getOrigin()), t);
    const Quat turn = Slerp(FromBullet(beforeStep.getRotation()), FromBullet(now.getRotation()), t);
    const btTransform frame = ToBullet(center, turn) * objectFrame;
    object.SetPositionAndRotation(FromBullet(frame.getOrigin()), FromBullet(frame.getRotation()));
    // Read back rather than taken from the frame, so rounding in the object's transform does not
    // look like a move to AcceptPlacement.
    placed = object.WorldPlacement();
}

} // namespace kelmar
