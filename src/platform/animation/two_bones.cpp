/*
 * Solves a limb of two bones. Reach places the joint on the triangle formed by the bones and the
 * line to the target, then turns both bones to fit. RollWithTip can afterwards twist the lower
 * one.
 */
#include "platform/animation/two_bones.h"

namespace kelmar {
namespace {

constexpr float MIN_REACH = 1e-3f;

/// The part of `v` across `direction`, at unit length; zero when there is none.
Vec3 Across(Vec3 v, Vec3 direction) {
    return Normalized(v - direction * Dot(v, direction));
}

Quat Aligned(Vec3 restAlong, Vec3 restSide, Vec3 along, Vec3 hinge) {
    return LookRotation(along, hinge) * Inverse(LookRotation(restAlong, Cross(restAlong, restSide)));
}

} // namespace

TwoBones::Rotations TwoBones::Reach(Vec3 target, Vec3 jointDirection) const {
    const float a = Length(upper);
    const float b = Length(lower);
    // Bones of 3 and 2 reach from just over 1 up to 5.
    const float distance = std::max(std::min(Length(target), a + b), std::abs(a - b) + MIN_REACH);
    const Vec3 along = Length(target) > MIN_REACH ? Normalized(target) : Normalized(upper);
    Vec3 side = Across(jointDirection, along);
    if (side == Vec3{0}) side = LookRotation(along) * UP;

    // By the law of cosines, two bones of 1 at distance 1 put the joint 0.5 along and about 0.87
    // to the side.
    const float jointAlong = (a * a - b * b + distance * distance) / (2 * distance);
    const Vec3 joint = along * jointAlong + side * std::sqrt(std::max(a * a - jointAlong * jointAlong, 0.0f));
    const Vec3 hinge = Cross(along, side);
    return {Aligned(upper, jointSide, joint, hinge), Aligned(lower, jointSide, along * distance - joint, hinge)};
}

Quat TwoBones::RollWithTip(Quat lowerRotation, Quat tipRotation) const {
    const Quat bend = Inverse(lowerRotation) * tipRotation;
    const Vec3 axis = Normalized(lower);
    // Only the twist about the bone counts; DeltaAngle takes it the shorter way round before it is
    // halved.
    const float roll = 2 * Degrees(std::atan2(Dot(Vec3{bend.x, bend.y, bend.z}, axis), bend.w));
    return lowerRotation * AngleAxis(DeltaAngle(0, roll) / 2, axis);
}

} // namespace kelmar
