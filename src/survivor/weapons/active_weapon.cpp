/*
 * Manages the weapons that an avatar carries, each hanging as a child from an anchor: one for the
 * hands and four for the slots. Queries such as `WeaponInSlot` look at those anchors, so moving a
 * weapon to another parent changes where it counts as carried. The local player's avatar also ties
 * the anchors to the HUD's slots and listens to the inventory. `PickAndEquip` finds or frees a
 * slot, puts the old weapon away, then creates, wires and shows the new one.
 */
#include "survivor/weapons/active_weapon.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "platform/animation/animator.h"
#include "platform/animation/constraints.h"
#include "platform/camera_rig/impulse_source.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/movement/player_animation_events.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/authority.h"
#include "zone/game/game_manager.h"
#include "zone/hud/ui_manager.h"
#include "zone/hud/weapon_slots_manager.h"
#include "zone/pickups/item_pickup.h"

namespace kelmar {
namespace {

using Type = Weapon::WeaponType;

constexpr char GAINED[] = "<color=#5BFF00>+1 </color>";
constexpr char LOST[] = "<color=red>-1 </color>";
constexpr int HORDE_PICKUP_SECONDS = 240;

void LogWeapon(const char* change, const Weapon& weapon) {
    GlobalMessages::instance->DisplayInventoryLogMessage(change + Languages::Language->GetString(weapon.id));
}

/// The slot whose weapon gives way to a new one of that type.
int ReplacedSlot(Type type) {
    if (type == Type::Knife) return WeaponSlotsManager::KNIFE_SLOT;
    // Any type other than a knife or a pistol counts as a primary weapon, and the second primary
    // slot gives way.
    return type == Type::Pistol ? WeaponSlotsManager::PISTOL_SLOT : WeaponSlotsManager::PRIMARY_SLOT_2;
}

// Looks no further than the first child that counts, so an anchor is expected to hold one weapon
// at a time.
Ref<WeaponShooting> WeaponOn(const Ref<Object>& anchor) {
    if (!anchor) return {};
    // A weapon dropped or swapped this frame is gone already; one that goes with the whole dying avatar is still
    // carried until the frame's end, so that its drop crate holds it.
    for (const Object* child : anchor->Children())
        if (!child->IsAwaitingDestruction() || anchor->IsAwaitingDestruction()) return child->Get<WeaponShooting>();
    return {};
}

} // namespace

void ActiveWeapon::OnCreate() {
    PV = GetObject().GetInParents<NetworkView>();
    PC = GetObject().GetInParents<PlayerController>();
    avatar = GetObject().GetInParents<AvatarSetup>();
    const Object& poses = weaponPose->GetObject();
    // Depends on the order of the pose objects: 0 is up, 2 is crouched and 3 is prone. Reordering
    // them would mix up the poses without an error.
    weaponPoseUp = poses.Child(0)->Get<Constraint>();
    weaponPoseCrouch = poses.Child(2)->Get<Constraint>();
    weaponPoseProne = poses.Child(3)->Get<Constraint>();
    rightHandConstraint = activeWeaponParent->Get<Constraint>();
    Use<RelayClient>().playerPropertiesChanged.Subscribe(this, &ActiveWeapon::OnPlayerPropertiesUpdate);
    // Other players' avatars skip this, since the HUD shows only the local player's weapons.
    if (IsLocal()) InitSlots();
}

void ActiveWeapon::InitSlots() {
    hud = Find<UIManager>();
    // Inactive objects are searched too, so the slots are found even while their panel is hidden.
    WeaponSlotsManager = Find<kelmar::WeaponSlotsManager>(Search::IncludeInactive);
    WeaponSlotsManager->PSM = GetObject().GetInParents<PlayerStateManager>();
    WeaponSlotsManager->UnselectAllSlots();
    // Indexed by the HUD's slot constants, so one slot number names both the picture on the HUD
    // and the anchor on the body.
    weaponSlots[WeaponSlotsManager::KNIFE_SLOT] = knifeSlotParent;
    weaponSlots[WeaponSlotsManager::PRIMARY_SLOT_1] = primarySlotParent_1;
    weaponSlots[WeaponSlotsManager::PRIMARY_SLOT_2] = primarySlotParent_2;
    weaponSlots[WeaponSlotsManager::PISTOL_SLOT] = pistolSlotParent;
}

void ActiveWeapon::OnFirstFrame() {
    handIK->SetWeight(0);
    active = false;
    GetObject().Get<PlayerAnimationEvents>()->AnimationEvent.Subscribe(this, &ActiveWeapon::OnAnimationEvent);
    Animator& body = *GetObject().Get<Animator>();
    body.On("MeleeContactAnimatorEvent").Subscribe(this, &ActiveWeapon::MeleeContactAnimatorEvent);
    body.On("ThrowEndAnimatorEvent").Subscribe(this, &ActiveWeapon::ThrowEndAnimatorEvent);
    // The animation events above are needed on each avatar, but the inventory belongs to the local
    // player alone.
    if (!IsLocal()) return;

    Inventory::instance->onItemChangedCallback.Subscribe(this, &ActiveWeapon::UpdateAmmoCounter);
    Inventory::instance->onItemChangedCallback.Subscribe(this, &ActiveWeapon::UpdateThrowableSlot);
    // The callback reports only later changes, so what is already carried has to be shown by hand.
    UpdateThrowableSlot();
    StartRoutine(avatar->DelayEquipBufferLoot());
}

bool ActiveWeapon::IsLocal() const {
    return PC->IsLocal();
}

PlayerAnimator& ActiveWeapon::BodyAnimator() const {
    return *avatar->PlayerAnimator;
}

// Takes an empty slot if there is one. Otherwise the weapon from `GetLastWeaponUsed` gives way,
// dropped as a pickup or simply deleted, as `dropWeaponAllowed` says, and the new one inherits its
// slot. `ammoInside` becomes the count in the magazine.
void ActiveWeapon::PickAndEquip(const Asset<Weapon>& weapon, int ammoInside, bool dropWeaponAllowed) {
    int slot = WeaponSlotsManager->GetEmptySlot(weapon->weaponType);
    const bool isFull = slot == WeaponSlotsManager::OUT_RANGE;
    const Ref<WeaponShooting> replaced = isFull ? GetLastWeaponUsed(weapon->weaponType) : nullptr;
    // Leaves before anything is logged or changed, so a refused weapon has no side effects.
    if (isFull && !replaced) return;

    LogWeapon(GAINED, *weapon);
    FreeHands();
    if (replaced) slot = MakeRoom(*replaced, dropWeaponAllowed);
    if (activeWeapon) {
        // Done before `Unequip`, while `activeWeapon` still names the weapon whose slot must be
        // read.
        WeaponSlotsManager->UnselectSlot(activeWeapon->slot);
        Unequip();
    }
    WeaponSlotsManager->SelectSlot(slot);
    WeaponSlotsManager->SetWeaponSprite(weapon->icon, slot);

    InstantiateWeapon(weapon);
    WeaponShooting& held = *activeWeapon;
    // Each pickup makes a new instance, so these subscriptions cannot pile up on one weapon.
    held.onShootingCallback.Subscribe(this, &ActiveWeapon::UpdateShotsCount);
    held.onShootingCallback.Subscribe(this, &ActiveWeapon::BoltAction);
    held.slot = slot;
    held.CameraController = avatar->CameraController;
    held.WeaponSlotsManager = WeaponSlotsManager;
    held.ammoCount = ammoInside;
    // Called after the slot, camera, HUD and ammunition are set, so the weapon starts with all
    // that its carrier gives it.
    held.Init();
    if (!held.IsKnife()) {
        // Dereferences the weapon's recoil component, so knives must not get here.
        SetUpRecoil();
        WeaponSlotsManager->SetShotModeSprite(held.mode);
    }

    SetGripPos();
    WeapontoHands();
    UpdateAmmoCounter();
    ActivateWeaponState();
    RestoreAvatarAimingPose();
    AnnounceWeapon();
    // Weapons handed out while the game is still being set up make no sound.
    if (GameManager::instance->isGameSetup) AudioManager::instance->PlaySfxUI(AudioManager::GRAB_WEAPON);
}

int ActiveWeapon::MakeRoom(WeaponShooting& replaced, bool dropWeaponAllowed) {
    LogWeapon(LOST, *replaced.weapon);
    return dropWeaponAllowed ? DropWeapon(replaced) : DeleteWeapon(replaced);
}

void ActiveWeapon::InstantiateWeapon(const Asset<Weapon>& weapon) {
    // Created under the hands' anchor, which is what makes `HaveWeaponOnHands` true.
    activeWeapon = Instantiate(*weapon->weaponPrefab, {.parent = activeWeaponParent}).Get<WeaponShooting>();
    activeWeapon->weapon = weapon;
    // `PlayerNoise` finds the held weapon through the avatar, so this reference must change
    // together with `activeWeapon`.
    avatar->WeaponShooting = activeWeapon;
}

void ActiveWeapon::SetUpRecoil() {
    WeaponRecoil& recoil = *activeWeapon->Recoil;
    recoil.recoilPattern = activeWeapon->weapon->recoilPattern;
    recoil.rigController = rigControllerAnim;
    recoil.weaponName = activeWeapon->weapon->name;
    // Searches upwards from the weapon, which works only because it is already parented to the
    // avatar.
    recoil.cameraShake = activeWeapon->GetObject().GetInParents<ImpulseSource>();
    recoil.SetStabilityValue(PC->poseIndex);
}

Ref<WeaponShooting> ActiveWeapon::GetLastWeaponUsed(Type type) const {
    const bool isCarried = activeWeapon && !activeWeapon->IsAwaitingDestruction();
    // Compares the slots that would give way, not the types. With two primaries carried and the
    // one from the first slot in hand, the held one is replaced, and its own slot is reused. If a
    // pistol is in hand instead, the weapon in the second primary slot goes.
    if (isCarried && ReplacedSlot(activeWeapon->weapon->weaponType) == ReplacedSlot(type)) return activeWeapon;
    return WeaponInSlot(ReplacedSlot(type));
}

bool ActiveWeapon::HasEmptySlotByWeaponType(Type type) const {
    return WeaponSlotsManager->GetEmptySlot(type) != WeaponSlotsManager::OUT_RANGE;
}

int ActiveWeapon::DropWeapon(WeaponShooting& weapon) {
    // Comes before the deletion, as the pickup copies the weapon's item and remaining ammunition.
    InstantiatePickableWeapon(weapon);
    return DeleteWeapon(weapon);
}

int ActiveWeapon::DeleteWeapon(WeaponShooting& weapon) {
    weapon.GetObject().Destroy();
    // `Destroy` only marks the object, so the slot can still be read for the weapon that takes its
    // place.
    return weapon.slot;
}

void ActiveWeapon::InstantiatePickableWeapon(const WeaponShooting& weapon) {
    ItemPickup& pickup = *Instantiate(PICKABLE_PREFABS + weapon.weapon->name + PICKABLE_SUFFIX)->Get<ItemPickup>();
    pickup.item = weapon.weapon;
    pickup.ammoInside = weapon.ammoCount;
    pickup.Throw(activeWeaponParent->Position(), PC->GetObject());
    // In horde games a dropped weapon lies for four minutes, so that they do not gather without
    // end.
    if (IsHordeGame()) pickup.Autodestroy(HORDE_PICKUP_SECONDS);
}

// Takes a weapon away without leaving a pickup, and clears its picture from the HUD. Whatever is
// in hand is put away too, so the player ends up with empty hands.
void ActiveWeapon::ShelterStashClearWeapon(WeaponShooting& weapon) {
    FreeHands();
    // With no weapon left, nothing would lower the aim again.
    avatar->WeaponAiming->Reset();
    DeleteWeapon(weapon);
    if (activeWeapon) {
        WeaponSlotsManager->UnselectSlot(activeWeapon->slot);
        Unequip();
    }
    WeaponSlotsManager->ClearWeaponSprite(weapon.slot);
    WeaponToBack();
}

Ref<WeaponShooting> ActiveWeapon::WeaponInSlot(int slotIndex) const {
    // An index outside the array gives null, so callers can pass a slot number unchecked.
    return slotIndex >= 0 && slotIndex < std::ssize(weaponSlots) ? WeaponOn(weaponSlots[slotIndex]) : nullptr;
}

bool ActiveWeapon::HaveWeaponOnHands() const {
    return static_cast<bool>(WeaponOn(activeWeaponParent));
}

bool ActiveWeapon::IsSlotFilled(int slotIndex) const {
    return static_cast<bool>(WeaponInSlot(slotIndex));
}

std::vector<Ref<WeaponShooting>> ActiveWeapon::ExportWeaponsInfo() const {
    std::vector<Ref<WeaponShooting>> carried;
    // The hands come first, so a held weapon heads the list. A weapon has one parent at a time and
    // is not listed twice.
    for (const Ref<Object>& anchor :
         {activeWeaponParent, knifeSlotParent, primarySlotParent_1, primarySlotParent_2, pistolSlotParent})
        if (const Ref<WeaponShooting> weapon = WeaponOn(anchor)) carried.push_back(weapon);
    return carried;
}

std::vector<Inventory::ItemSlot> ActiveWeapon::ExportWeaponItems() const {
    std::vector<Inventory::ItemSlot> items;
    // Each weapon counts as one item, and the ammunition inside it is not part of the result.
    for (const Ref<WeaponShooting>& carried : ExportWeaponsInfo()) items.push_back({carried->weapon, 1});
    return items;
}

void ActiveWeapon::UpdateAmmoCounter() {
    if (const Ref<WeaponShooting> held = WeaponOn(activeWeaponParent)) held->UpdateAmmoMagazineCounter();
    // The magazine counter concerns the weapon in hand alone, but a change to the inventory can
    // alter the reserve of any carried weapon.
    for (const Ref<WeaponShooting>& carried : ExportWeaponsInfo()) carried->UpdateAmmoBackpackCounter();
}

} // namespace kelmar
