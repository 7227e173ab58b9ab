/*
 * Turns an armature's bones into ragdoll limbs, and keeps each joint registered with the
 * simulation while it is enabled.
 */
#include "platform/physics/ragdoll_joint.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/body_simulation.h"
#include "platform/physics/physics.h"

namespace kelmar {
namespace {

/// The dead neither bounce nor roll far, and the living walk through them.
constexpr BodySettings FLESH{
    .drag = 0.1f, .angularDrag = 1.5f, .bounciness = 0, .continuous = true, .meetsFigures = false};

} // namespace

void RagdollJoint::OnCreate() {
    // The connected object's turn is taken out: at 30 degrees about x, with this one at 50 about
    // the same axis, the rest is 20. With nothing connected it stays the identity.
    if (connected) rest = Inverse(connected->GetObject().Rotation()) * GetObject().Rotation();
}

void RagdollJoint::OnEnable() {
    GetWorld().Use<Physics>().Bodies().Add(*this);
}

void RagdollJoint::OnDisable() {
    GetWorld().Use<Physics>().Bodies().Remove(*this);
}

void AddRagdollLimbs(Object& armature, std::span<const RagdollLimb> limbs, std::string_view layer) {
    for (const RagdollLimb& limb : limbs) {
        const Ref<Object> bone = armature.FindDescendant(limb.bone);
        if (!bone) {
            Log::Error("The ragdoll '{}' has no bone '{}'", armature.Root().Name(), limb.bone);
            // The other limbs are still built; those below a missing bone join the nearest body
            // further up.
            continue;
        }
        // Looked up before this bone gets its own body, so the joint cannot pin the bone to
        // itself. A parent listed after its child would not be found here.
        const Ref<PhysicsBody> above = bone->GetInParents<PhysicsBody>();
        BodySettings settings = FLESH;
        settings.mass = limb.mass;
        bone->SetLayer(layer);
        bone->Add<CapsuleCollider>(limb.from, limb.to, limb.radius);
        bone->Add<PhysicsBody>(settings);
        if (above) bone->Add<RagdollJoint>(above, limb.limits);
    }
}

} // namespace kelmar
