/*
 * Keeps the wish to aim, `isAiming`, apart from how far the weapon has come up, the weight of
 * `aimLayer`, which moves a little each frame. `UpdateAiming` reads the buttons, moves the weight,
 * zooms the camera and only then works the trigger, so shots wait until the weight is 1. A remote
 * copy runs the weight step alone. The sights are a third state, `isFirstPersonAiming`, which is
 * shared by all instances.
 */
#include "survivor/weapons/weapon_aiming.h"

#include "platform/animation/constraints.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/input/player_input.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/throwables/object_launcher.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/crosshair_target.h"
#include "survivor/weapons/weapon_shooting.h"

namespace kelmar {
namespace {

/// Seconds, at 60 frames a second.
constexpr float aimDuration = 0.25f;
/// Of the aim rig's weight, in each frame.
constexpr float aimSpeed = 0.0166f / aimDuration;
/// Metres that the camera closes in as the weapon comes up.
constexpr float AIM_ZOOM = 0.5f;
constexpr float LOOK_DISTANCE = 20;
constexpr int BODY_CONSTRAINTS = 3;

/// False when it was there already.
bool AttachToCamera(Object& marker, Vec3 localPosition) {
    const Ref<Object> camera = CameraController::thirdPersonCameraTransform;
    // Without a camera the answer is false too, so the caller does not enable the aim point.
    if (!camera || marker.Parent() == camera) return false;
    marker.SetParent(camera);
    marker.SetLocalPlacement({.position = localPosition, .scale = Vec3{0}});
    return true;
}

} // namespace

void WeaponAiming::OnCreate() {
    PC = GetObject().GetInParents<PlayerController>();
    avatar = GetObject().GetInParents<AvatarSetup>();
    hands = GetObject().Get<ActiveWeapon>();
    PC->objectLauncher = std::make_shared<ObjectLauncher>(PC->GetObject(), lookAtTarget);
    // Another survivor's arrival must not strand the local camera behind the sights.
    if (PC->IsLocal()) isFirstPersonAiming = false;
}

void WeaponAiming::OnDestroy() {
    // They hang from the camera, which outlives the survivor.
    for (const Ref<Object>& marker : {lookAtTarget, crosshairTarget})
        if (marker) marker->Destroy();
}

void WeaponAiming::UpdateAiming() {
    if (!ReadAimInput()) return;
    MoveAimLayer();
    avatar->CameraController->Zoom(aimSpeed * (isAiming ? -AIM_ZOOM : AIM_ZOOM));
    UpdateTrigger();
}

bool WeaponAiming::ReadAimInput() {
    // Clicks are ignored during a camera switch, but true lets the weight and the trigger carry
    // on.
    if (avatar->CameraController->isSwitchingCam) return true;
    const WeaponShooting& weapon = *hands->activeWeapon;
    if (weapon.IsKnife()) return true;

    if (PC->InputController.IsAimingClicked && !hands->isHolstering && !hands->isThrowing) {
        // Outside the sights, a click while the bolt is worked ends the frame: weight, zoom and
        // trigger all stand still.
        if (!isFirstPersonAiming && weapon.isBolting) return false;
        // A click in the middle of raising or lowering is dropped. A reload lifts that condition,
        // because it drives the weight to 0 whatever `isAiming` says.
        const bool isAtRest = aimLayer->Weight() == (isAiming ? 1 : 0);
        if (isAtRest || hands->isReloading) OnAimClicked();
    } else if (!isFirstPersonAiming) {
        FireAiming();
    }
    return true;
}

// Clicks step from lowered to raised, from raised to the sights, and from the sights back to
// lowered. During a reload, raised goes straight to lowered. While the bolt is worked in the
// sights, `isAiming` stays true.
void WeaponAiming::OnAimClicked() {
    CameraController& camera = *avatar->CameraController;
    if (isFirstPersonAiming && hands->activeWeapon->isBolting) {
        isAiming = true;
        camera.EnableDisableFirstPerson(true, true, true);
    } else if (!isFirstPersonAiming && isAiming && !hands->isReloading) {
        camera.EnableDisableFirstPerson(true, true, false);
    } else {
        isAiming = !isAiming;
        camera.EnableDisableFirstPerson(isAiming, false, false);
    }
    AnimatorAimingState(isAiming);
}

void WeaponAiming::FireAiming() {
    if (hands->isHolstering || !IsFirePressed() || aimLayer->Weight() != 0) return;
    // This comes before the test of `isAiming`, so firing also ends a sprint when a reload has
    // brought the weight to 0 with `isAiming` still set.
    PC->PlayerInput->Player.Sprint.Reset();
    if (isAiming) return;
    isAiming = true;
    AnimatorAimingState(true);
}

void WeaponAiming::UpdateTrigger() {
    WeaponShooting& weapon = *hands->activeWeapon;
    if (!IsFirePressed() || aimLayer->Weight() != 1)
        weapon.StopFiring();
    else if (!hands->isReloading && !PC->PlayerInput->Player.FreeView.IsHeld())
        weapon.StartFiring();

    // Either fire button shoots, but only the first one breaks off a shotgun's reload or strikes
    // with a knife.
    const bool isPressed = PC->InputController.IsFire1Press;
    if (isPressed && weapon.IsShotgun() && hands->isReloading) {
        hands->ForceStopReloading();
        hands->RestoreAvatarAimingPose();
    }
    // Coming after the start and stop above, this can fire in the very frame in which the weapon
    // is ready.
    if (weapon.isFiring) weapon.UpdateFiring();
    if (isPressed && weapon.IsKnife() && !hands->isMeleeAttacking && !hands->isHolstering &&
        PC->poseIndex != PlayerAnimator::POSE_PRONE)
        hands->StartMeleeAttack();
}

bool WeaponAiming::IsFirePressed() const {
    return PC->InputController.IsFire1Press || PC->InputController.IsFire2Press;
}

void WeaponAiming::Relay_Aiming() {
    MoveAimLayer();
}

void WeaponAiming::MoveAimLayer() {
    // A step is 0.0166 / 0.25 = 0.0664, so 15 reach 0.996 and the 16th passes 1. The exact tests
    // against 0 and 1 need the weight held within that range. A reload lowers the weapon without
    // clearing `isAiming`, so it rises again by itself afterwards.
    aimLayer->SetWeight(aimLayer->Weight() + (isAiming && !hands->isReloading ? aimSpeed : -aimSpeed));
}

void WeaponAiming::AnimatorAimingState(bool state) {
    if (!hands->isReloading) avatar->PlayerAnimator->SetAimingState(state);
}

void WeaponAiming::Reset() {
    isAiming = false;
    aimLayer->SetWeight(0);
    PC->speedMultiplier = 1;
    avatar->PlayerAnimator->SetSpeed(1);
    // Set directly, since `AnimatorAimingState` would pass nothing on during a reload.
    avatar->PlayerAnimator->SetAimingState(false);
}

void WeaponAiming::AimingProneState(bool state) {
    for (int child = 0; child < BODY_CONSTRAINTS; ++child)
        aimBodyLayer->GetObject().Child(child)->Get<Constraint>()->SetWeight(state ? 0 : 1);
    if (state) PC->PlayerInput->Player.Sprint.Reset();
}

void WeaponAiming::SetCameraAimingTarget() {
    AttachToCamera(*lookAtTarget, FORWARD * LOOK_DISTANCE);
    if (AttachToCamera(*crosshairTarget, {})) crosshairTarget->Get<CrosshairTarget>()->SetEnabled(true);
}

void WeaponAiming::SetCameraAimingTargetRelayPlayer() {
    DetachLookAtTarget();
    crosshairTarget->Destroy();
}

void WeaponAiming::SetLookAtTargetFreeView() {
    // Once detached, the marker has another parent, so repeated calls change nothing.
    if (lookAtTarget->Parent() == CameraController::thirdPersonCameraTransform) DetachLookAtTarget();
}

void WeaponAiming::DetachLookAtTarget() {
    lookAtTarget->SetParent(GetObject().Parent());
    lookAtTarget->SetLocalRotation({});
}

} // namespace kelmar
