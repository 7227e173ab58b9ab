/*
 * Collects what the game asks of a body until the simulation takes it over. Pushes only alter the
 * stored velocity, and new settings only raise the outdated flag; `SimulatedBody` reads both as a
 * friend. The body is registered with the simulation just while it is enabled.
 */
#include "platform/physics/physics_body.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/body_simulation.h"
#include "platform/physics/physics.h"

namespace kelmar {
namespace {

constexpr float LEAST_MASS = 0.005f;
/// Metres a second along each axis. A blow's strength comes from a peer, and may be anything.
constexpr float TOP_SPEED = 300;

} // namespace

void PhysicsBody::SetSettings(const BodySettings& changed) {
    if (!IsFinite(Vec3{changed.mass, changed.drag, changed.angularDrag}) || !IsFinite(changed.bounciness)) {
        Log::Warning("Settings of a body that are not finite were refused");
        return;
    }
    settings = changed;
    settings.mass = std::max(settings.mass, LEAST_MASS);
    outdated = true;
}

void PhysicsBody::AddForce(Vec3 force) {
    // Force times time over mass is a change of speed. The division holds because SetSettings
    // never leaves a mass below LEAST_MASS.
    AddVelocity(force * (FrameTime::PHYSICS_STEP / settings.mass));
}

void PhysicsBody::AddVelocity(Vec3 change) {
    if (!IsFinite(change)) {
        Log::Warning("A push on '{}' that is not finite was refused", GetObject().Name());
        return;
    }
    // Each axis is clamped by itself: 290 plus 50 gives 300 and leaves the other two as they are.
    if (!settings.kinematic) velocity = glm::clamp(velocity + change, -TOP_SPEED, TOP_SPEED);
}

void PhysicsBody::OnEnable() {
    outdated = true;
    GetWorld().Use<Physics>().Bodies().Add(*this);
}

void PhysicsBody::OnDisable() {
    GetWorld().Use<Physics>().Bodies().Remove(*this);
}

} // namespace kelmar
