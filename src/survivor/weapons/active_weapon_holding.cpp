/*
 * Moves weapons between the hands and their places on the body, and sets the rig weights, grips,
 * controls and body animation to match. A change has two halves: BeginWeaponChange starts the
 * animations and raises isHolstering, then EndWeaponChange, after a wait, settles what is in the
 * hands. slotToDraw carries the choice between them, with OUT_RANGE meaning that nothing is drawn.
 * FreeHands can bring the second half forward, and the cleared flag then makes the waiting
 * routine's own call do nothing.
 */
#include "common/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/constraints.h"
#include "platform/core/door.h"
#include "platform/render/mesh_renderer.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/hud/control_state_manager.h"
#include "zone/hud/weapon_slots_manager.h"

// Drawing a weapon, putting it away, and how the body holds it.

namespace kelmar {
namespace {

constexpr float SWAP_SECONDS = 0.2f;
constexpr float HOLSTER_SECONDS = 0.5f;
constexpr float LOWEST_HOLSTER_PITCH = 0.92f;

// Metres of room that the survivor needs ahead; a firearm adds its length.
constexpr float RIFLE_ROOM = 0.2f;
constexpr float PISTOL_ROOM = 0.4f;
constexpr float HANDS_ROOM = 0.4f;

/// An eased weight aims this far past its end, which it would otherwise never reach.
constexpr float OVERSHOOT = 0.1f;

void SetTransformValues(Object& object, const Weapon::Pose& pose) {
    object.SetLocalPosition(pose[0]).SetLocalRotation(Euler(pose[1]));
}

} // namespace

// The old weapon goes back to its slot at once and the new one arrives after the wait, so active
// is false in between. activeWeapon still names the old one until Equip.
Routine ActiveWeapon::ReplaceWeapon(int slotIndex) {
    if (!IsSlotFilled(slotIndex)) co_return;
    ForceStopReloading();
    BeginWeaponChange(slotIndex, AudioManager::HOLSTER_WEAPON_OUT, PlayerAnimator::WEAPON_PULL_OUT);
    active = false;
    handIK->SetWeight(0);
    Unequip();
    co_await AwaitWeaponChange(SWAP_SECONDS);
}

// Unlike a swap, the weapon stays in the hands during the wait, and active keeps its value until
// WeaponToBack clears it.
Routine ActiveWeapon::HolsterWeapon() {
    // Stopping it later would take the rig out of the move that begins here.
    ForceStopReloading();
    BeginWeaponChange(WeaponSlotsManager::OUT_RANGE, AudioManager::HOLSTER_WEAPON_IN, PlayerAnimator::WEAPON_PUT_AWAY);
    co_await AwaitWeaponChange(HOLSTER_SECONDS);
}

void ActiveWeapon::BeginWeaponChange(int slotIndex, const char* sound, const char* trigger) {
    AudioManager::instance->PlaySFX(sound, 1, Random::Range(LOWEST_HOLSTER_PITCH, 1.0f));
    avatar->CameraController->DisableFirstPerson();
    isHolstering = true;
    slotToDraw = slotIndex;
    // The layer stays at full weight until EndWeaponChange sets it back to 0, so a change that has
    // begun must end there.
    BodyAnimator().SetLayerWeight(PlayerAnimator::HolsterLayerIndex, 1);
    BodyAnimator().SetTrigger(trigger);
    rigControllerAnim->SetTrigger(trigger);
}

Routine ActiveWeapon::AwaitWeaponChange(float seconds) {
    // A later change takes over from an earlier one. If a swap begins at 0 s with number 1 and
    // another at 0.1 s with number 2, the first wakes at 0.2 s, finds 2 and leaves the ending to
    // the second at 0.3 s. By then slotToDraw holds the second one's slot.
    const int number = ++weaponChangeNumber;
    co_await Seconds(seconds);
    if (number == weaponChangeNumber) EndWeaponChange();
}

void ActiveWeapon::EndWeaponChange() {
    // Makes a second call harmless, which matters when FreeHands has ended the change before its
    // wait was over.
    if (!isHolstering) return;
    isHolstering = false;
    BodyAnimator().SetLayerWeight(PlayerAnimator::HolsterLayerIndex, 0);
    if (slotToDraw == WeaponSlotsManager::OUT_RANGE) {
        Unequip();
        WeaponToBack();
        Relay_SendUnequiped();
    } else {
        // Equip has to come first, because WeapontoHands reads the new activeWeapon to choose the
        // hand weight.
        Equip(slotToDraw);
        WeapontoHands();
        RestoreAvatarAimingPose();
    }
}

/// Ends whatever the hands are doing with their weapon, so that it can be taken from them.
void ActiveWeapon::FreeHands() {
    avatar->CameraController->DisableFirstPerson();
    // The reload and the bolt are ended while activeWeapon is still the weapon they belong to;
    // EndWeaponChange may put another in its place.
    ForceStopReloading();
    EndBoltAction();
    EndWeaponChange();
}

void ActiveWeapon::Equip(int slotIndex) {
    // Set before the rest, since the grips, the body state and the announcement are all read from
    // activeWeapon.
    activeWeapon = WeaponInSlot(slotIndex);
    avatar->WeaponShooting = activeWeapon;
    if (activeWeapon->Recoil) activeWeapon->Recoil->SetStabilityValue(PC->poseIndex);
    activeWeapon->GetObject().SetParent(activeWeaponParent);
    activeWeapon->GetObject().SetLocalPlacement(activeWeapon->weaponTransform);
    SetGripPos();
    ActivateWeaponState();
    AnnounceWeapon();
}

// Leaves activeWeapon set, so it goes on naming the weapon last held. Calling this again for a
// weapon that already hangs in its slot puts it back in the same place.
void ActiveWeapon::Unequip() {
    if (!activeWeapon) return;
    const Weapon& weapon = *activeWeapon->weapon;
    // The second primary slot has a placement of its own; the other slots share slot_transform_1.
    const bool isSecond = activeWeapon->slot == WeaponSlotsManager::PRIMARY_SLOT_2;
    activeWeapon->GetObject().SetParent(weaponSlots[activeWeapon->slot]);
    SetTransformValues(activeWeapon->GetObject(), isSecond ? weapon.slot_transform_2 : weapon.slot_transform_1);
}

// Moves no weapon itself: it gives the body, the controls and the rig their empty-handed state.
// Relay_Equip also uses it when a remote survivor has put the weapon away.
void ActiveWeapon::WeaponToBack() {
    SetHandState();
    handIK->SetWeight(0);
    active = false;
}

// Needs activeWeapon to be set. A knife leaves the hands off the grips, while a firearm puts them
// on.
void ActiveWeapon::WeapontoHands() {
    handIK->SetWeight(activeWeapon->IsKnife() ? 0 : 1);
    active = true;
}

void ActiveWeapon::SetGripPos() {
    const Weapon& weapon = *activeWeapon->weapon;
    SetTransformValues(*right_hand_grip, weapon.right_hand_grip_transform);
    SetTransformValues(*right_hand_grip_aux, weapon.right_hand_grip_transform);
    SetTransformValues(*left_hand_grip, weapon.left_hand_grip_pos_transform);
    SetTransformValues(*left_hand_grip_aux, weapon.left_hand_grip_pos_transform);
}

void ActiveWeapon::ActivateWeaponState() {
    rightHandConstraint->SetWeight(activeWeapon->IsKnife() ? 1 : 0);
    switch (activeWeapon->weapon->weaponType) {
        case Weapon::WeaponType::Rifle:
        case Weapon::WeaponType::Shotgun:
            SetRifleState();
            SetTransformValues(weaponPoseUp->GetObject(), riflePoseUp);
            break;
        case Weapon::WeaponType::Pistol:
            SetPistolState();
            SetTransformValues(weaponPoseUp->GetObject(), pistolPoseUp);
            break;
        case Weapon::WeaponType::Knife:
            handIK->SetWeight(0);
            SetKnifeState();
            avatar->WeaponAiming->Reset();
            break;
    }
}

void ActiveWeapon::SetRifleState() {
    BodyAnimator().ActiveRifleState();
    if (IsLocal()) SetControls(PC->ControlStateManager->RifleState, activeWeapon->weapon->length + RIFLE_ROOM);
}

// Pistols use the same control layout as rifles but need more room: a length of 0.3 m gives a ray
// of 0.7 m here, against 0.5 m in SetRifleState.
void ActiveWeapon::SetPistolState() {
    BodyAnimator().ActivePistolState();
    if (IsLocal()) SetControls(PC->ControlStateManager->RifleState, activeWeapon->weapon->length + PISTOL_ROOM);
}

void ActiveWeapon::SetKnifeState() {
    BodyAnimator().ActiveHandsState();
    if (IsLocal()) SetControls(PC->ControlStateManager->KnifeState, HANDS_ROOM);
}

void ActiveWeapon::SetHandState() {
    BodyAnimator().ActiveHandsState();
    if (IsLocal()) SetControls(PC->ControlStateManager->HandsState, HANDS_ROOM);
}

// Callers check IsLocal first, because the control layout and the ray belong to the local
// survivor.
void ActiveWeapon::SetControls(const ControlBaseState& layout, float frontRaycastLength) {
    PC->ControlStateManager->SwitchState(layout);
    PC->frontRaycastLength = frontRaycastLength;
}

void ActiveWeapon::RestoreAvatarAimingPose() {
    if (avatar->WeaponAiming->isAiming) BodyAnimator().SetAimingState(true);
}

void ActiveWeapon::SwitchPose(int poseIndex, float transitionSpeed) {
    const std::array poses{weaponPoseUp, weaponPoseCrouch, weaponPoseProne};
    if (poseIndex < 0 || poseIndex >= std::ssize(poses)) return;
    for (const Ref<Constraint>& pose : poses) {
        // With a weight of 0.9 and a speed of 0.5, the chosen pose gets 0.9 + 0.5 × (1.1 - 0.9) =
        // 1.0, where a plain target of 1 would give 0.95. The other poses head for -0.1 in the
        // same way.
        const float target = pose == poses[poseIndex] ? 1 + OVERSHOOT : -OVERSHOOT;
        pose->SetWeight(Lerp(pose->Weight(), target, transitionSpeed));
    }
    const float secondaryWeight = poseIndex == PlayerAnimator::POSE_PRONE ? 0 : 1;
    BodyAnimator().SetLayerWeightSmoothly(PlayerAnimator::SecondaryLayerIndex, secondaryWeight, transitionSpeed);
}

void ActiveWeapon::SetWeaponVisibilityState(bool state) {
    if (!activeWeapon) return;
    for (Object* part : activeWeapon->GetObject().Children()) {
        // A part with a mesh stays active and just stops being drawn; a part without one is
        // switched off as a whole.
        if (const Ref<MeshRenderer> renderer = part->Get<MeshRenderer>())
            renderer->SetEnabled(state);
        else
            part->SetActive(state);
    }
}

} // namespace kelmar
