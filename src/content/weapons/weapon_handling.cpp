/*
 * Equips a human model to carry and aim weapons, by adding components to it and wiring them to the
 * parts that `HumanRig` lists. The rig must be filled in beforehand, since its fields are copied
 * once and later changes to it do not reach the components.
 */
#include "content/people/rig/human_rig.h"
#include "content/weapons/weapons.h"
#include "platform/camera_rig/impulse_source.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/crosshair_target.h"
#include "survivor/weapons/weapon_aiming.h"

namespace kelmar::content {
namespace {

void AddActiveWeapon(Object& model, const HumanRig& rig) {
    ActiveWeapon& hands = model.Add<ActiveWeapon>();
    hands.activeWeaponParent = rig.activeWeaponParent;
    hands.knifeSlotParent = rig.knifeSlotParent;
    hands.primarySlotParent_1 = rig.primarySlotParent_1;
    hands.primarySlotParent_2 = rig.primarySlotParent_2;
    hands.pistolSlotParent = rig.pistolSlotParent;
    hands.riflePoseUp = rig.riflePoseUp;
    hands.pistolPoseUp = rig.pistolPoseUp;
    hands.leftHand = rig.leftHand;
    hands.right_hand_grip = rig.right_hand_grip;
    hands.left_hand_grip = rig.left_hand_grip;
    hands.right_hand_grip_aux = rig.right_hand_grip_aux;
    hands.left_hand_grip_aux = rig.left_hand_grip_aux;
    hands.hit_L = rig.hit_L;
    hands.hit_L_firstPersonPos = rig.hit_L_firstPersonPos;
    hands.handIK = rig.handIK;
    hands.weaponPose = rig.weaponPose;
    hands.rigControllerAnim = rig.rigControllerAnim;
}

void AddAiming(Object& model, const HumanRig& rig) {
    WeaponAiming& aiming = model.Add<WeaponAiming>();
    aiming.lookAtTarget = rig.lookAtTarget;
    aiming.crosshairTarget = rig.crosshairTarget;
    aiming.aimLayer = rig.aimLayer;
    aiming.aimBodyLayer = rig.aimBodyLayer;
    aiming.neck = rig.neck;
    // Goes on the aim point itself and not on the model, and starts disabled, so other code has to
    // enable it. Here the rig's `crosshairTarget` is used and not merely copied, so it must be
    // set.
    rig.crosshairTarget->Add<CrosshairTarget>().SetEnabled(false);
}

} // namespace

void AddWeaponHandling(Object& model, const HumanRig& rig) {
    AddActiveWeapon(model, rig);
    AddAiming(model, rig);
    model.Add<ImpulseSource>();
}

} // namespace kelmar::content
