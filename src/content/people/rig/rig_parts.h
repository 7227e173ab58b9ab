#pragma once

#include <string>

#include "content/people/skeleton.h"

// The objects of the human's rig that clips move, by their paths below `RIG_ROOT`.

namespace kelmar::content::rig {

/// A child of the chest.
inline constexpr char RIG_ROOT[] = "IkRigSystem";

// Places for the weapon, which the body's clips suit to the stance and to the kind of weapon.

inline constexpr char SPRINT_POSE[] = "WeaponPose/Sprint";
inline constexpr char CROUCH_POSE[] = "WeaponPose/Crouch";
inline constexpr char PRONE_POSE[] = "WeaponPose/Prone";
inline constexpr char AIM_POSE[] = "WeaponAim/Pose";
/// In the chest's space, between the shoulders: what `AIM_POSE` is measured from, and swings round with the aim.
inline constexpr Vec3 AIM_PIVOT{0, 0.185f, 0.07f};
/// The weapon rig's clips give it its weight.
inline constexpr char LOWERED_POSE[] = "WeaponMotion/Lowered";

// Added to the weapon, to the chest and to the hands' grips by the weapon rig's clips.

inline constexpr char HANDLING[] = "WeaponMotion/Handling";
inline constexpr char KICK[] = "WeaponMotion/Kick";
inline constexpr char BODY_RECOIL[] = "AimBody/BodyRecoil";
inline constexpr char LEFT_REACH[] = "HandReach/Left";
inline constexpr char RIGHT_REACH[] = "HandReach/Right";
/// Its weight takes the left hand to the belt.
inline constexpr char POUCH_REACH[] = "HandReach/Pouch";

/// The same path from the figure's root.
inline std::string FromFigure(const char* part) {
    return BonePath(Bone::Spine2) + "/" + RIG_ROOT + "/" + part;
}

/// Where the elbows point, in the figure's space.
constexpr Vec3 ElbowDirection(Side side) {
    return side == Side::Left ? Vec3{-0.45f, -1, -0.1f} : Vec3{0.7f, -1, -0.25f};
}

} // namespace kelmar::content::rig
