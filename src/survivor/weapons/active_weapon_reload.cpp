/*
 * Plays reloads and bolt work as clips on the rig, whose named events OnAnimationEvent turns into
 * steps. UpdateWeapons starts a reload, the magazine or cartridge events load the rounds, and
 * ReloadedMagazine ends it; isBolting spans the bolt's work in the same way. A clip that is cut
 * short does not reach its last event, so ForceStopReloading and EndBoltAction rebind the rig and
 * reset the state themselves. A remote copy goes through the motions without touching ammunition.
 */
#include "common/settings/global_settings.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/input/player_input.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_manager.h"

// Reloading and working the bolt. The rig's clips set the pace, and their events do each step.

namespace kelmar {
namespace {

constexpr char RELOAD_STATE[] = "reload_";
constexpr char BOLT_ACTION_STATE[] = "bolt_action_";
/// For which a marksman stays behind the sights, to see the shot land.
constexpr float FOLLOW_THROUGH_SECONDS = 1.2f;

} // namespace

void ActiveWeapon::UpdateWeapons() {
    if (PC->PlayerInput->Player.Reload.WasPressed() && CanReload()) {
        rigControllerAnim->Play(RELOAD_STATE + activeWeapon->weapon->name);
        isReloading = true;
        if (avatar->WeaponAiming->isAiming) BodyAnimator().SetAimingState(false);
        avatar->CameraController->DisableFirstPerson();
        onReloadCallback.Raise();
    }
    // CanReload does not look at isHolstering, and active can still be true while a weapon is
    // being put away. This line keeps a reload from running on through the change.
    if (isHolstering) ForceStopReloading();
}

bool ActiveWeapon::CanReload() const {
    // active is tested first, because activeWeapon may be empty before a weapon has been held.
    if (!active || isReloading || avatar->CameraController->isSwitchingCam) return false;
    const WeaponShooting& held = *activeWeapon;
    return !held.IsKnife() && !held.isBolting && held.ammoCount < held.weapon->magazineCapacity &&
           (GlobalSettings::isShelter || Inventory::instance->IsItemAvailable(held.AmmoId()));
}

// Does not set isReloading, so ForceStopReloading would return early for a mimed reload;
// Relay_Equip undoes one by itself.
void ActiveWeapon::Relay_Reload() {
    if (!active || activeWeapon->IsKnife()) return;
    activeWeapon->isMine = false;
    rigControllerAnim->Play(RELOAD_STATE + activeWeapon->weapon->name);
}

void ActiveWeapon::ForceStopReloading() {
    if (!isReloading) return;
    rigControllerAnim->Rebind();
    ReturnMagazine();
    isReloading = false;
}

void ActiveWeapon::OnAnimationEvent(const std::string& eventName) {
    static constexpr std::pair<std::string_view, void (ActiveWeapon::*)()> STEPS[] = {
        {"DetachMagazine", &ActiveWeapon::DetachMagazine},
        {"DropMagazine", &ActiveWeapon::DropMagazine},
        {"RefillMagazine", &ActiveWeapon::RefillMagazine},
        {"AttachMagazine", &ActiveWeapon::AttachMagazine},
        {"CartridgeIn", &ActiveWeapon::CartridgeIn},
        {"PullBolt", &ActiveWeapon::PullBolt},
        {"ReloadedMagazine", &ActiveWeapon::ReloadedMagazine},
        {"BoltActionCompleted", &ActiveWeapon::BoltActionCompleted}};
    for (const auto& [text, step] : STEPS)
        if (text == eventName && activeWeapon) (this->*step)();
}

void ActiveWeapon::DetachMagazine() {
    activeWeapon->PlayDetachClipSound();
    if (!activeWeapon->magazine) return;
    // Clears a copy left by an earlier detach, and shows the real magazine again before it is
    // copied and hidden.
    ReturnMagazine();
    magazineHand = TheWorld().Copy(*activeWeapon->magazine);
    magazineHand->SetParent(leftHand);
    activeWeapon->magazine->SetActive(false);
}

void ActiveWeapon::DropMagazine() {
    if (magazineHand) magazineHand->SetActive(false);
}

void ActiveWeapon::RefillMagazine() {
    if (magazineHand) magazineHand->SetActive(true);
}

void ActiveWeapon::AttachMagazine() {
    ReturnMagazine();
    activeWeapon->PlayInsertClipSound();
    if (!IsLocal()) return;
    LoadRounds(activeWeapon->weapon->magazineCapacity - activeWeapon->ammoCount);
}

void ActiveWeapon::CartridgeIn() {
    activeWeapon->PlayInsertClipSound();
    if (!IsLocal()) return;
    LoadRounds(1);
    if (activeWeapon->ammoCount < activeWeapon->weapon->magazineCapacity) return;
    // Loading goes round by round: at 7 of 8, this cartridge makes 8 and the clip has to stop. The
    // rebind cuts off its closing event, so ReloadedMagazine is called directly.
    ForceStopReloading();
    ReloadedMagazine();
}

void ActiveWeapon::LoadRounds(int wanted) {
    WeaponShooting& held = *activeWeapon;
    // With 12 rounds in a magazine of 30, AttachMagazine wants 18; if the inventory yields 10, the
    // weapon ends with 22. In the shelter the full 18 are granted and nothing is consumed.
    const int taken = GlobalSettings::isShelter ? wanted : Inventory::instance->Consume(held.AmmoId(), wanted);
    held.ammoCount = std::min(held.ammoCount + taken, held.weapon->magazineCapacity);
    held.UpdateAmmoMagazineCounter();
}

// Works with no copy in the hand and with no weapon, so it can be called to tidy up from whatever
// point a reload has reached.
void ActiveWeapon::ReturnMagazine() {
    if (magazineHand) magazineHand->Destroy();
    if (activeWeapon && activeWeapon->magazine) activeWeapon->magazine->SetActive(true);
}

void ActiveWeapon::PullBolt() {
    activeWeapon->PlayBoltPullSound();
}

void ActiveWeapon::ReloadedMagazine() {
    isReloading = false;
    if (IsLocal() && !PC->PlayerInput->Player.Sprint.IsHeld()) RestoreAvatarAimingPose();
}

void ActiveWeapon::BoltAction() {
    WeaponShooting& held = *activeWeapon;
    // At an ammoCount of 0 a shotgun still works its action, while another bolt weapon does not.
    if (!held.weapon->hasBoltAction || (held.ammoCount <= 0 && !held.IsShotgun())) return;
    // Raised before the routine's wait, so that CanReload refuses during the follow-through too.
    held.isBolting = true;
    boltActionRoutine = StartRoutine(BoltActionRoutine());
}

Routine ActiveWeapon::BoltActionRoutine() {
    const bool leavesSights = !activeWeapon->IsShotgun();
    co_await Seconds(leavesSights && WeaponAiming::isFirstPersonAiming ? FOLLOW_THROUGH_SECONDS : 0);
    if (leavesSights) avatar->CameraController->DisableFirstPerson();
    PlayBoltActionAnimation();
    activeWeapon->PlayBoltPullSound();
}

void ActiveWeapon::PlayBoltActionAnimation() {
    boltActionRoutine.Stop();
    rigControllerAnim->Play(BOLT_ACTION_STATE + activeWeapon->weapon->name);
    activeWeapon->PlayBoltAnimation();
}

void ActiveWeapon::BoltActionCompleted() {
    activeWeapon->isBolting = false;
}

void ActiveWeapon::EndBoltAction() {
    if (!activeWeapon || !activeWeapon->isBolting) return;
    boltActionRoutine.Stop();
    rigControllerAnim->Rebind();
    // The rebind has dropped the clip's own event; without this call isBolting would stay true and
    // block reloading.
    BoltActionCompleted();
}

void ActiveWeapon::UpdateShotsCount() {
    ++GameManager::newPlayerStatistics.shotsFired;
}

} // namespace kelmar
