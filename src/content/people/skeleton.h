#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace kelmar {
class Object;
struct MeshBone;
} // namespace kelmar

// The one skeleton of survivors and infected: 1.8 m tall, its origin on the ground between the feet, facing +z with its
// left side towards -x. At rest no bone is turned. The legs are straight; the arms are straight too and hang 30 degrees
// out from the body, with the palms towards the thighs, the thumbs forward and the fingers stretched.

namespace kelmar::content {

/// Parents come before their children. Each bone starts at the joint that it turns about.
enum class Bone : uint8_t {
    Hips,
    Spine,
    Spine1,
    Spine2, ///< The chest.
    Neck,
    Head,
    LeftCollar,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    LeftFingers, ///< All four, from the knuckles. They fold towards the palm, by about 90 degrees in a fist.
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightCollar,
    RightUpperArm,
    RightForearm,
    RightHand,
    RightFingers,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
};
inline constexpr size_t BONE_COUNT = static_cast<size_t>(Bone::RightToes) + 1;

enum class Side { Left, Right };
inline constexpr std::array SIDES{Side::Left, Side::Right};

/// -1 on the left and 1 on the right, as x runs.
constexpr float Sign(Side side) {
    return side == Side::Left ? -1.0f : 1.0f;
}
constexpr size_t Index(Bone bone) {
    return static_cast<size_t>(bone);
}

/// The same bone of the given side; a bone of the trunk is its own.
constexpr Bone OnSide(Bone bone, Side side) {
    constexpr size_t PER_SIDE = Index(Bone::RightCollar) - Index(Bone::LeftCollar);
    if (bone < Bone::LeftCollar) return bone;
    const size_t left = bone < Bone::RightCollar ? Index(bone) : Index(bone) - PER_SIDE;
    return static_cast<Bone>(side == Side::Left ? left : left + PER_SIDE);
}

inline constexpr float FIGURE_HEIGHT = 1.8f;
inline constexpr float ARM_REST_DEGREES = 30;
/// Between the eyes, at rest.
inline constexpr Vec3 EYE_POINT{0, 1.68f, 0.085f};
/// Where the soles end, along z.
inline constexpr float HEEL_Z = -0.07f;
inline constexpr float TOE_TIP_Z = 0.2f;
inline constexpr float FINGER_LENGTH = 0.085f;

/// The name of its object, such as "rig:Hips".
std::string_view BoneName(Bone bone);
/// From the figure's root, such as "Armature/rig:Hips/rig:Spine".
std::string BonePath(Bone bone);
/// The hips are their own parent.
Bone ParentOf(Bone bone);
/// Of its joint, in the figure's space.
Vec3 RestPosition(Bone bone);
/// From its parent's joint.
Vec3 RestOffset(Bone bone);
/// For `Mesh::bones`, so that `Index(bone)` serves in `SkinWeights`.
std::vector<MeshBone> MeshBones();

/// The rotation of the hand, and the place of its wrist, in the space of a handle that it holds. Such a handle runs
/// along y through the fist with the thumb at its upper end, and the knuckles point along z.
Placement HandOnHandle(Side side);

struct Skeleton {
    Ref<Object> armature;
    std::array<Ref<Object>, BONE_COUNT> bones;

    Object& operator[](Bone bone) const { return *bones[Index(bone)]; }
};

/// Adds the child "Armature" to `root`, with the bones at rest below it.
Skeleton AddSkeleton(Object& root);

} // namespace kelmar::content
