#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/relay/room.h"
#include "survivor/items/inventory.h"
#include "survivor/items/weapon.h"

namespace kelmar {

class Animator;
class AvatarSetup;
class Constraint;
class ControlBaseState;
class NetworkView;
class PlayerAnimator;
class PlayerController;
class Rig;
class UIManager;
class WeaponShooting;
class WeaponSlotsManager;

/// On a survivor's model: the weapon in the hands, the four that hang on the body, and all that the hands do besides
/// firing. A remote copy has no slots; it shows the weapon that its owner names, and mimes the rest.
class ActiveWeapon final : public Component {
public:
    using OnWeaponChanged = Event<>;
    using OnReload = Event<>;

    /// The player property that names the weapon in the hands, and its value while they are empty.
    static constexpr char EQUIPED_WEAPON[] = "EquipedWeapon";
    static constexpr char NO_WEAPON[] = "None";
    /// A weapon's pickup is the template at this path + its name + `PICKABLE_SUFFIX`.
    static constexpr char PICKABLE_PREFABS[] = "Items/Weapons/PickablePrefabs/";
    static constexpr char PICKABLE_SUFFIX[] = "_Pickable";

    // Carrying. A weapon that awaits destruction is not carried any more.

    /// Puts a new weapon into the hands. With no slot free for it, the one that it replaces is dropped or deleted.
    void PickAndEquip(const Asset<Weapon>& weapon, int ammoInside, bool dropWeaponAllowed);
    /// The weapon that a new one of that type would replace; empty when there is none.
    Ref<WeaponShooting> GetLastWeaponUsed(Weapon::WeaponType type) const;
    bool HasEmptySlotByWeaponType(Weapon::WeaponType type) const;
    /// Both return the slot that it held.
    int DropWeapon(WeaponShooting& weapon);
    int DeleteWeapon(WeaponShooting& weapon);
    /// Removes that weapon, and leaves the hands empty.
    void ShelterStashClearWeapon(WeaponShooting& weapon);

    /// Swaps to the weapon of a slot.
    Routine ReplaceWeapon(int slotIndex);
    Routine HolsterWeapon();

    /// The one in the hands first, then by slot.
    std::vector<Inventory::ItemSlot> ExportWeaponItems() const;
    std::vector<Ref<WeaponShooting>> ExportWeaponsInfo() const;
    bool HaveWeaponOnHands() const;
    /// Its weapon hangs on the body, and so is not the one in the hands.
    bool IsSlotFilled(int slotIndex) const;
    Ref<WeaponShooting> GetActiveWeapon() const { return activeWeapon; }
    void UpdateAmmoCounter();

    // Holding.

    void SetHandState();
    /// One frame's step towards the way of carrying that suits the stance.
    void SwitchPose(int poseIndex, float transitionSpeed);
    void SetWeaponVisibilityState(bool state);

    // Reloading and the bolt.

    /// Every frame of the local survivor.
    void UpdateWeapons();
    /// Does nothing unless a reload runs.
    void ForceStopReloading();
    void PlayBoltActionAnimation();
    /// Raises the weapon again, if the survivor is aiming.
    void RestoreAvatarAimingPose();

    // Striking and throwing.

    void StartMeleeAttack();
    /// `animationNum` is 1 or 2.
    Routine StartMeleeCoroutine(int animationNum);
    void OnSelectNextThrowableObject();
    /// Only the arm's move; `ObjectLauncher::Throw` makes the object.
    void StartThrowObject();
    Routine StartThrowCoroutine();

    // For a remote copy.

    /// `weaponName` is a weapon's, or `NO_WEAPON`; any other leaves the hands as they are.
    void Relay_Equip(const std::string& weaponName);
    void Relay_Reload();

    void OnCreate() override;
    void OnFirstFrame() override;

    /// In a relay game it follows every change of any player's properties, and so comes a round trip late.
    OnWeaponChanged onWeaponChangedCallback;
    OnReload onReloadCallback;

    /// A weapon is in the hands, and can be used.
    bool active = false;
    bool isReloading = false;
    bool isMeleeAttacking = false;
    bool isThrowing = false;
    /// A weapon is being swapped or put away.
    bool isHolstering = false;
    /// The weapon in the hands, or the one last held.
    Ref<WeaponShooting> activeWeapon;
    /// The children 0, 2 and 3 of `weaponPose`.
    Ref<Constraint> weaponPoseUp, weaponPoseCrouch, weaponPoseProne;

    // Set by the template.

    /// The hand anchor. Its `ParentConstraint` ties a melee weapon to the right hand.
    Ref<Object> activeWeaponParent;
    Ref<Object> knifeSlotParent, primarySlotParent_1, primarySlotParent_2, pistolSlotParent;
    /// Where `weaponPoseUp` goes for each kind of firearm.
    Weapon::Pose riflePoseUp{}, pistolPoseUp{};
    /// Carries the magazine during a reload.
    Ref<Object> leftHand;
    Ref<Object> right_hand_grip, left_hand_grip, right_hand_grip_aux, left_hand_grip_aux;
    /// Where the left elbow points, and its local position behind the sights.
    Ref<Object> hit_L;
    Vec3 hit_L_firstPersonPos{0};
    /// At 1 the hands are on the grips. Its first child carries the support hand's constraint.
    Ref<Rig> handIK;
    Ref<Rig> weaponPose;
    /// Has the states "reload_", "bolt_action_" and "recoil_" + a weapon's name.
    Ref<Animator> rigControllerAnim;

private:
    bool IsLocal() const;
    PlayerAnimator& BodyAnimator() const;

    // In active_weapon.cpp.
    void InitSlots();
    Ref<WeaponShooting> WeaponInSlot(int slotIndex) const;
    int MakeRoom(WeaponShooting& replaced, bool dropWeaponAllowed);
    void InstantiateWeapon(const Asset<Weapon>& weapon);
    void SetUpRecoil();
    void InstantiatePickableWeapon(const WeaponShooting& weapon);

    // In active_weapon_holding.cpp.
    void BeginWeaponChange(int slotIndex, const char* sound, const char* trigger);
    Routine AwaitWeaponChange(float seconds);
    void EndWeaponChange();
    void FreeHands();
    void Equip(int slotIndex);
    void Unequip();
    void WeaponToBack();
    void WeapontoHands();
    void SetGripPos();
    void ActivateWeaponState();
    void SetRifleState();
    void SetPistolState();
    void SetKnifeState();
    void SetControls(const ControlBaseState& layout, float frontRaycastLength);

    // In active_weapon_relay.cpp.
    void AnnounceWeapon();
    void Relay_SendEquiped();
    void Relay_SendUnequiped();
    void OnPlayerPropertiesUpdate(const RoomPlayer& player, const Properties& changed);

    // In active_weapon_reload.cpp.
    bool CanReload() const;
    void OnAnimationEvent(const std::string& eventName);
    void DetachMagazine();
    void DropMagazine();
    void RefillMagazine();
    void AttachMagazine();
    void CartridgeIn();
    void PullBolt();
    void ReloadedMagazine();
    void BoltActionCompleted();
    void LoadRounds(int wanted);
    void ReturnMagazine();
    void BoltAction();
    Routine BoltActionRoutine();
    void EndBoltAction();
    void UpdateShotsCount();

    // In active_weapon_strikes.cpp.
    bool HoldsKnife() const;
    void MeleeContactAnimatorEvent();
    void StrikeNearestBody();
    Routine EndMeleeCoroutine();
    void UpdateThrowableSlot();
    bool SelectNextThrowableObjectAvailable();
    void ThrowEndAnimatorEvent();
    Routine EndThrowCoroutine();
    Routine FadeMeleeLayer(float target, float rate);
    void SetSupportHandWeight(float weight);

    Ref<NetworkView> PV;
    Ref<PlayerController> PC;
    Ref<AvatarSetup> avatar;
    Ref<Constraint> rightHandConstraint;
    /// These three are empty on a remote copy.
    Ref<UIManager> hud;
    Ref<kelmar::WeaponSlotsManager> WeaponSlotsManager;
    std::array<Ref<Object>, 4> weaponSlots;

    /// The copy of the magazine in the left hand.
    Ref<Object> magazineHand;
    RoutineHandle boltActionRoutine;
    /// While `isHolstering`: the slot whose weapon is being drawn, or none for a weapon that is put away.
    int slotToDraw = 0;
    // A routine that finds its number out of date has been overtaken.
    int weaponChangeNumber = 0;
    int meleeFadeNumber = 0;
    size_t selectedThrowableIndex = 0;
};

} // namespace kelmar
