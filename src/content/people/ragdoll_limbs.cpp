#include "content/people/ragdoll_limbs.h"

#include "platform/physics/ragdoll_joint.h"

namespace kelmar::content {
namespace {

/// Limits are written for the right side.
JointLimits Mirrored(const JointLimits& right, Side side) {
    if (side == Side::Right) return right;
    return {{right.min.x, -right.max.y, -right.max.z}, {right.max.x, -right.min.y, -right.min.z}, Inverse(right.axes)};
}

} // namespace

void MakeLimp(const Skeleton& skeleton, std::string_view layer) {
    // The trunk's capsules lie across it, so that it ends on its back or its front and does not roll.
    std::vector<RagdollLimb> limbs{
        {BoneName(Bone::Hips), {-0.07f, 0.02f, 0}, {0.07f, 0.02f, 0}, 0.12f, 16},
        {BoneName(Bone::Spine1), {-0.08f, 0.17f, 0}, {0.08f, 0.17f, 0}, 0.13f, 16, {{-20, -25, -20}, {40, 25, 20}}},
        {BoneName(Bone::Head), {0, 0.07f, 0.01f}, {0, 0.07f, 0.01f}, 0.11f, 5, {{-30, -65, -25}, {35, 65, 25}}},
    };
    const Quat alongArm = Euler(0, 0, ARM_REST_DEGREES);
    for (const Side side : SIDES) {
        // From the bone's own joint to a part of the way to the next one.
        const auto add = [&](Bone bone, Bone next, float reach, float radius, float mass, const JointLimits& limits) {
            const Vec3 toNext = RestOffset(OnSide(next, side));
            limbs.push_back(
                {BoneName(OnSide(bone, side)), toNext * 0.1f, toNext * reach, radius, mass, Mirrored(limits, side)});
        };
        add(Bone::RightUpperArm, Bone::RightForearm, 1, 0.06f, 4, {{-130, -50, -25}, {45, 50, 75}, alongArm});
        add(Bone::RightForearm, Bone::RightHand, 1.4f, 0.055f, 2.5f, {{-125, 0, 0}, {0, 0, 0}, alongArm});
        add(Bone::RightThigh, Bone::RightShin, 1, 0.08f, 6, {{-75, -25, -5}, {15, 35, 35}});
        add(Bone::RightShin, Bone::RightFoot, 1.02f, 0.07f, 4, {{0, 0, 0}, {105, 0, 0}});
    }
    AddRagdollLimbs(*skeleton.armature, limbs, layer);
}

} // namespace kelmar::content
