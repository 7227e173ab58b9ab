/*
 * Switches the survivor between standing, crouching and lying, and keeps animator, camera, weapon
 * pose, HUD and the other peers in step. EnterStance applies what changes at once and starts a
 * routine that moves the camera's follow height a step each frame. Until that routine ends,
 * isPoseInTransition turns away further switches. Other peers get one RPC for the new pose and set
 * their copy's rig weights after a short delay.
 */
#include "common/widgets/ui_helper.h"
#include "platform/animation/constraints.h"
#include "platform/relay/network_view.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_recoil.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

// What differs between the poses. The member pointers name a camera height and an icon, whose
// values are read from the live objects at the moment of the switch.
struct Stance {
    float CameraController::*followHeight;
    Asset<ui::Sprite> UIManager::*icon;
    std::string_view remoteCall;
    /// In the avatar's space.
    Vec3 chest;
};

/// By pose index.
constexpr Stance STANCES[] = {
    {&CameraController::upPosePosition, &UIManager::standupIcon, "RPC_SetUpState", {0, 0.56f, 0.09f}},
    {&CameraController::crouchPosePosition, &UIManager::crouchIcon, "RPC_SetCrouchState", {0, -0.033f, 0.15f}},
    {&CameraController::pronePosePosition, &UIManager::proneIcon, "RPC_SetProneState", {0, -0.576f, 0.62f}},
};

/// A follow point this many metres below the crouching height belongs to someone who is lying down.
constexpr float BELOW_A_CROUCH = 0.2f;
// Seconds that the body needs to finish after the camera has arrived.
constexpr float PRONE_SETTLE_SECONDS = 0.4f;
constexpr float CROUCH_SETTLE_SECONDS = 0.2f;
/// The weapon's share of its way in a frame, for each metre that the camera covers in one.
constexpr float WEAPON_POSE_PACE = 7;
constexpr float REMOTE_POSE_DELAY = 0.25f;

} // namespace

void PlayerController::SwitchPlayerPose(bool isProneMode) {
    // A second switch now would start another routine that pulls the same follow height in its own
    // direction.
    if (CameraController->isPoseInTransition) return;
    const int wanted = isProneMode ? PlayerAnimator::POSE_PRONE : PlayerAnimator::POSE_CROUCH;
    // Asking for the current pose again means standing up. Crouch pressed while lying leads to a
    // crouch, not to standing.
    if (poseIndex == wanted)
        SetUpState();
    else if (isProneMode)
        SetProneState();
    else
        SetCrouchState();

    const Ref<WeaponShooting> held = AvatarSetup->WeaponShooting;
    // Comes after the switch, so that the recoil gets the new pose.
    if (held && held->Recoil) held->Recoil->SetStabilityValue(poseIndex);
}

void PlayerController::SetUpState() {
    EnterStance(PlayerAnimator::POSE_UP);
}

void PlayerController::SetCrouchState() {
    EnterStance(PlayerAnimator::POSE_CROUCH);
}

void PlayerController::SetProneState() {
    EnterStance(PlayerAnimator::POSE_PRONE);
}

void PlayerController::EnterStance(int pose) {
    // The pose constants serve as row numbers, so the rows must keep the order of their values.
    const Stance& stance = STANCES[pose];
    // Set before the routine starts, because ApplyFollowHeight hands it to the weapon on every
    // step.
    poseIndex = pose;
    AvatarSetup->PlayerAnimator->SetInt(PlayerAnimator::POSE, pose);
    StartRoutine(SetNewPoseValues((*CameraController).*stance.followHeight));
    AvatarSetup->WeaponAiming->AimingProneState(pose == PlayerAnimator::POSE_PRONE);

    UIManager& hud = Hud();
    if (!InputController::isUsingPhysicalController)
        UIHelper::EnableDisable(hud.jumpButton, pose == PlayerAnimator::POSE_UP);
    UIHelper::ChangeSprite(hud.poseButton, hud.*stance.icon);
    PV->Call(stance.remoteCall, To::Others);
    PlaceFrontCheck(pose);
}

void PlayerController::PlaceFrontCheck(int pose) {
    frontCheckTransform->SetLocalPosition(STANCES[pose].chest);
}

Routine PlayerController::SetNewPoseValues(float newFollowTargetPosition) {
    const float proneHeight = CameraController->pronePosePosition;
    CameraController->isPoseInTransition = true;
    // ChooseSpeedMultiplier returns 0 while this is set, so nobody moves while lying down or
    // getting up. It must be worked out before the height changes. The old height is compared with
    // <= because a descent may end slightly below its target.
    isProneTransition = newFollowTargetPosition == proneHeight || lastFollowTargetPosition_Y <= proneHeight;

    if (lastFollowTargetPosition_Y < newFollowTargetPosition)
        co_await RaiseFollowTarget(newFollowTargetPosition);
    else
        co_await LowerFollowTarget(newFollowTargetPosition);
    // The flags fall only after the settle time as well, so the body has finished before the next
    // switch or step.
    isProneTransition = false;
    CameraController->isPoseInTransition = false;
}

Routine PlayerController::RaiseFollowTarget(float target) {
    // Kept because the loop overwrites the height, and the choice after it depends on where the
    // rise began.
    const float start = lastFollowTargetPosition_Y;
    const bool toStanding = target == CameraController->upPosePosition;
    // From a crouch the body rises together with the camera. From lying down the animator is told
    // only after the camera has arrived, further below.
    if (toStanding && start > CameraController->pronePosePosition) AvatarSetup->PlayerAnimator->SetUpState();

    // Steps aren't cut to the target: from 0.5 to 1.0 in steps of 0.2 the height goes 0.7, 0.9,
    // 1.1.
    while (lastFollowTargetPosition_Y < target) {
        ApplyFollowHeight(lastFollowTargetPosition_Y + CameraController->transitionSpeed);
        co_await NextFrame();
    }

    // A crouch can end a little below its own height, so the margin keeps such a start from being
    // taken for lying down.
    if (toStanding && start < CameraController->crouchPosePosition - BELOW_A_CROUCH) {
        co_await Seconds(PRONE_SETTLE_SECONDS);
        AvatarSetup->PlayerAnimator->SetUpState();
    } else if (target == CameraController->crouchPosePosition) {
        co_await Seconds(CROUCH_SETTLE_SECONDS);
        AvatarSetup->PlayerAnimator->SetCrouchState();
    }
}

Routine PlayerController::LowerFollowTarget(float target) {
    // A crouch starts its animation along with the camera, while lying down waits until the camera
    // is low and the body has settled.
    if (target == CameraController->crouchPosePosition) AvatarSetup->PlayerAnimator->SetCrouchState();

    while (lastFollowTargetPosition_Y > target) {
        ApplyFollowHeight(lastFollowTargetPosition_Y - CameraController->transitionSpeed);
        co_await NextFrame();
    }

    if (target == CameraController->pronePosePosition) {
        co_await Seconds(PRONE_SETTLE_SECONDS);
        AvatarSetup->PlayerAnimator->SetProneState();
    }
}

void PlayerController::ApplyFollowHeight(float height) {
    lastFollowTargetPosition_Y = height;
    // In first person the follow point stays where it is, but the height is still counted, as the
    // loops above end by it.
    if (!CameraController->isFirstPersonMode) {
        Object& follow = *CameraController->followTransform;
        follow.SetLocalPosition({follow.LocalPosition().x, height, follow.LocalPosition().z});
    }
    // At a transitionSpeed of 0.02, for example, the weapon covers 0.02 * 7 = 0.14 of its way in
    // this frame.
    AvatarSetup->ActiveWeapon->SwitchPose(poseIndex, CameraController->transitionSpeed * WEAPON_POSE_PACE);
}

void PlayerController::RPC_SetUpState() {
    RelayPose(PlayerAnimator::POSE_UP);
}

void PlayerController::RPC_SetCrouchState() {
    RelayPose(PlayerAnimator::POSE_CROUCH);
}

void PlayerController::RPC_SetProneState() {
    RelayPose(PlayerAnimator::POSE_PRONE);
}

void PlayerController::RelayPose(int pose) {
    // Cancels a pose that is still waiting, so that of two quick switches only the later one takes
    // effect.
    relayPoseRoutine.Stop();
    relayPoseRoutine = After(REMOTE_POSE_DELAY, [this, pose] {
        const ActiveWeapon& weapons = *AvatarSetup->ActiveWeapon;
        weapons.weaponPoseUp->SetWeight(pose == PlayerAnimator::POSE_UP ? 1 : 0);
        weapons.weaponPoseCrouch->SetWeight(pose == PlayerAnimator::POSE_CROUCH ? 1 : 0);
        weapons.weaponPoseProne->SetWeight(pose == PlayerAnimator::POSE_PRONE ? 1 : 0);
        // A spine that followed the aim would lift the copy's chest, and what can be hit, off the ground.
        AvatarSetup->WeaponAiming->AimingProneState(pose == PlayerAnimator::POSE_PRONE);
    });
}

} // namespace kelmar
