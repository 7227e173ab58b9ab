#pragma once

#include <span>
#include <string_view>

#include "platform/physics/physics_body.h"

namespace kelmar {

/// How far a bone may turn from its rest pose, in degrees about its own x, y and z, with the signs of `Euler`.
/// One of the three ranges must stay within -80..80. A knee is {{0, 0, 0}, {130, 0, 0}}.
struct JointLimits {
    Vec3 min{0};
    Vec3 max{0};
    /// Turns those three axes, for a limb that lies askew in its bone's space.
    Quat axes{1, 0, 0, 0};
};

/// Pins the body of its object, at the object's origin, to another body, and resists turning a little, as flesh does.
/// The rest pose is the one in which it is created. The two bodies do not collide with each other.
class RagdollJoint final : public Component {
public:
    RagdollJoint(Ref<PhysicsBody> connectedBody, const JointLimits& turning)
        : connected(connectedBody), limits(turning) {}

    Ref<PhysicsBody> Connected() const { return connected; }
    const JointLimits& Limits() const { return limits; }
    /// Its object's rotation at rest, relative to the connected body's object.
    Quat RestRotation() const { return rest; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PhysicsBody> connected;
    JointLimits limits;
    Quat rest{1, 0, 0, 0};
};

struct RagdollLimb {
    std::string_view bone;
    /// The centres of its capsule's ends, in the bone's space.
    Vec3 from{0};
    Vec3 to{0};
    /// Keep it at 0.05 or more.
    float radius = 0.08f;
    /// Keep neighbours within a factor of four of each other.
    float mass = 4;
    /// Against the nearest limb above it; the topmost limb has no joint.
    JointLimits limits;
};

/// Gives each named bone below `armature` a capsule on `layer`, a body and a joint. List parents before their
/// children, and call it while the bones are in their rest pose. A layer that does not collide with itself gives the
/// calmest and cheapest fall.
void AddRagdollLimbs(Object& armature, std::span<const RagdollLimb> limbs, std::string_view layer);

} // namespace kelmar
