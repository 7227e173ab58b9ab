/*
 * Keeps the shared skeleton as one table of names, parents and joint positions, and derives paths,
 * offsets, mesh bones and the object tree from it. Positions are in the figure's space; since no
 * bone is turned at rest, plain subtraction turns them into local offsets.
 */
#include "content/people/skeleton.h"

#include "platform/core/object.h"
#include "platform/render/mesh.h"

namespace kelmar::content {
namespace {

constexpr std::string_view ARMATURE = "Armature";

struct Joint {
    std::string_view name;
    Bone parent;
    Vec3 position;
};

// Rows must follow the order of `Bone`, which indexes them. Moving an arm joint must keep the
// slope of `ARM_REST_DEGREES`: from upper arm to forearm it is 0.15 out and 0.2598 down, a length
// of 0.3 at 30 degrees.
constexpr std::array<Joint, BONE_COUNT> JOINTS{{
    {"rig:Hips", Bone::Hips, {0, 0.98f, 0}},
    {"rig:Spine", Bone::Hips, {0, 1.07f, 0}},
    {"rig:Spine1", Bone::Spine, {0, 1.19f, 0}},
    {"rig:Spine2", Bone::Spine1, {0, 1.32f, 0}},
    {"rig:Neck", Bone::Spine2, {0, 1.52f, -0.01f}},
    {"rig:Head", Bone::Neck, {0, 1.61f, 0}},

    {"rig:LeftCollar", Bone::Spine2, {-0.04f, 1.46f, 0}},
    {"rig:LeftUpperArm", Bone::LeftCollar, {-0.19f, 1.45f, 0}},
    {"rig:LeftForearm", Bone::LeftUpperArm, {-0.34f, 1.1902f, 0}},
    {"rig:LeftHand", Bone::LeftForearm, {-0.475f, 0.9564f, 0}},
    {"rig:LeftFingers", Bone::LeftHand, {-0.52f, 0.8784f, 0}},
    {"rig:LeftThigh", Bone::Hips, {-0.095f, 0.93f, 0}},
    {"rig:LeftShin", Bone::LeftThigh, {-0.095f, 0.5f, 0}},
    {"rig:LeftFoot", Bone::LeftShin, {-0.095f, 0.085f, 0}},
    {"rig:LeftToes", Bone::LeftFoot, {-0.095f, 0.025f, 0.13f}},

    {"rig:RightCollar", Bone::Spine2, {0.04f, 1.46f, 0}},
    {"rig:RightUpperArm", Bone::RightCollar, {0.19f, 1.45f, 0}},
    {"rig:RightForearm", Bone::RightUpperArm, {0.34f, 1.1902f, 0}},
    {"rig:RightHand", Bone::RightForearm, {0.475f, 0.9564f, 0}},
    {"rig:RightFingers", Bone::RightHand, {0.52f, 0.8784f, 0}},
    {"rig:RightThigh", Bone::Hips, {0.095f, 0.93f, 0}},
    {"rig:RightShin", Bone::RightThigh, {0.095f, 0.5f, 0}},
    {"rig:RightFoot", Bone::RightShin, {0.095f, 0.085f, 0}},
    {"rig:RightToes", Bone::RightFoot, {0.095f, 0.025f, 0.13f}},
}};

} // namespace

std::string_view BoneName(Bone bone) {
    return JOINTS[Index(bone)].name;
}

std::string BonePath(Bone bone) {
    // The recursion has to stop at the hips, which are their own parent.
    const std::string above = bone == Bone::Hips ? std::string(ARMATURE) : BonePath(ParentOf(bone));
    return above + "/" + std::string(BoneName(bone));
}

Bone ParentOf(Bone bone) {
    return JOINTS[Index(bone)].parent;
}

Vec3 RestPosition(Bone bone) {
    return JOINTS[Index(bone)].position;
}

Vec3 RestOffset(Bone bone) {
    // Subtracting the hips from themselves would give zero and lose their height of 0.98. The
    // spine, for example, gets 1.07 - 0.98 = 0.09.
    return bone == Bone::Hips ? RestPosition(bone) : RestPosition(bone) - RestPosition(ParentOf(bone));
}

std::vector<MeshBone> MeshBones() {
    std::vector<MeshBone> bones;
    for (const Joint& joint : JOINTS) bones.push_back({std::string(joint.name), {joint.position}});
    return bones;
}

Placement HandOnHandle(Side side) {
    constexpr float WRIST_BEHIND = 0.068f;
    constexpr float WRIST_OUTSIDE = 0.028f;
    // Undoes the arm's outward slope so that the fingers point straight down; the quarter turn
    // about x then brings them forward and the thumb up.
    const Quat hanging = AngleAxis(-Sign(side) * ARM_REST_DEGREES, FORWARD);
    return {{Sign(side) * WRIST_OUTSIDE, 0, -WRIST_BEHIND}, AngleAxis(-90, RIGHT) * hanging};
}

Skeleton AddSkeleton(Object& root) {
    Skeleton skeleton{.armature = root.AddChild(std::string(ARMATURE))};
    for (size_t i = 0; i < BONE_COUNT; ++i) {
        const auto bone = static_cast<Bone>(i);
        // The parent's entry is already filled, because parents precede their children in `Bone`.
        Object& parent = bone == Bone::Hips ? *skeleton.armature : skeleton[ParentOf(bone)];
        skeleton.bones[i] = parent.AddChild(std::string(BoneName(bone)), {RestOffset(bone)});
    }
    return skeleton;
}

} // namespace kelmar::content
