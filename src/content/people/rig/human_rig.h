#pragma once

#include <array>

#include "content/people/skeleton.h"

namespace kelmar {
class Animator;
class Rig;
} // namespace kelmar

namespace kelmar::content {

/// What `ActiveWeapon` and `WeaponAiming` are given, under the names of their fields.
struct HumanRig {
    Skeleton skeleton;
    /// On the root. Its events call "OnAnimationEvent" with a text, "MeleeContactAnimatorEvent" and
    /// "ThrowEndAnimatorEvent".
    Ref<Animator> animator;
    /// Its events call "OnAnimationEvent" too, so whoever listens to `animator` for that listens to this as well.
    Ref<Animator> rigControllerAnim;

    /// Carries the `ParentConstraint` that ties it to the right hand.
    Ref<Object> activeWeaponParent;
    Ref<Object> knifeSlotParent, primarySlotParent_1, primarySlotParent_2, pistolSlotParent;
    /// A local position and Euler angles for the first child of `weaponPose`.
    std::array<Vec3, 2> riflePoseUp{}, pistolPoseUp{};

    Ref<Object> leftHand;
    /// The hands follow the `_aux` pair, which leaves the grips when a clip sends a hand elsewhere.
    Ref<Object> right_hand_grip, left_hand_grip, right_hand_grip_aux, left_hand_grip_aux;
    Ref<Object> hit_L;
    Vec3 hit_L_firstPersonPos{0};

    /// Its first child carries the support hand's `TwoBoneIKConstraint`. Starts at weight 0.
    Ref<Rig> handIK;
    /// Children 0, 2 and 3 carry the `MultiParentConstraint`s for standing, crouching and lying.
    Ref<Rig> weaponPose;
    /// Starts at weight 0.
    Ref<Rig> aimLayer;
    /// Children 0 and 1 carry a `MultiAimConstraint`, and child 2 an `OverrideTransformConstraint`.
    Ref<Rig> aimBodyLayer;

    /// Children of the root until the game moves them. The second is named "CrosshairTarget" and has no components.
    Ref<Object> lookAtTarget, crosshairTarget;
    Ref<Object> neck;
};

/// Builds the skeleton, both animators, the rigs and the anchors below `root`, which stands between the feet.
/// Needs `AddControllers` and `AddItems` among the resources.
HumanRig AddHumanRig(Object& root);

} // namespace kelmar::content
