/*
 * Runs the weapon bar: a tap is checked, shown as a selection, and handed to the avatar's routines
 * that replace or holster the weapon. A slot counts as filled when its weapon image has a sprite,
 * so SetWeaponSprite decides what taps and the search for an empty slot find. The current slot
 * says which slot a change unselects and which one shows the fire mode.
 */
#include "zone/hud/weapon_slots_manager.h"

#include <fmt/format.h>

#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "platform/core/strings.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"

namespace kelmar {
namespace {

constexpr float UNSELECTED_ALPHA = 0.8f;
constexpr Color HAS_AMMO{1, 1, 1, 1};
constexpr Color NO_AMMO{1, 0, 0, 1};

} // namespace

void WeaponSlotsManager::OnClick(int newSlot) {
    // The order matters: AreHandsBusy dereferences PSM, and the code below indexes the slots with
    // this number.
    if (!PSM || !SlotAt(newSlot) || AreHandsBusy()) return;
    // A tap on the selected slot puts its weapon away; a tap on an empty one does nothing.
    if (slots[newSlot]->isSelected) {
        SelectHands(newSlot);
    } else if (!IsSlotEmpty(newSlot)) {
        // The old slot must be unselected first, because SelectSlot overwrites the current slot's
        // number.
        UnselectSlot(currentSlot);
        SelectSlot(newSlot);
        ActiveWeapon& weapons = *PSM->PC->AvatarSetup->ActiveWeapon;
        weapons.StartRoutine(weapons.ReplaceWeapon(newSlot));
    }
}

bool WeaponSlotsManager::AreHandsBusy() const {
    const AvatarSetup& avatar = *PSM->PC->AvatarSetup;
    // This may be null, so the firing and bolting flags are read only after a check.
    const Ref<WeaponShooting>& held = avatar.WeaponShooting;
    return avatar.ActiveWeapon->isHolstering || avatar.ActiveWeapon->isMeleeAttacking ||
           avatar.CameraController->isSwitchingCam || (held && (held->isFiring || held->isBolting));
}

// The current slot keeps its number here. The next tap on another slot unselects it once more,
// which changes nothing.
void WeaponSlotsManager::SelectHands(int slotToUnselect) {
    UnselectSlot(slotToUnselect);
    const AvatarSetup& avatar = *PSM->PC->AvatarSetup;
    avatar.WeaponAiming->Reset();
    avatar.ActiveWeapon->StartRoutine(avatar.ActiveWeapon->HolsterWeapon());
}

void WeaponSlotsManager::OnShotModeClick() {
    if (!PSM || currentSlot == KNIFE_SLOT) return;
    const Ref<WeaponShooting> held = PSM->PC->AvatarSetup->WeaponShooting;
    if (!held) return;
    // Getting the same mode back means that nothing was switched, so neither the icon changes nor
    // the sound plays.
    if (const int before = held->mode; held->SwitchShotMode() == before) return;
    SetShotModeSprite(held->mode);
    AudioManager::instance->PlaySFX(AudioManager::FIRE_MODE);
}

void WeaponSlotsManager::SelectSlot(int slot) {
    if (!SlotAt(slot)) return;
    ShowSelection(slot, true);
    currentSlot = slot;
}

void WeaponSlotsManager::UnselectSlot(int slot) {
    if (SlotAt(slot)) ShowSelection(slot, false);
}

void WeaponSlotsManager::ShowSelection(int slot, bool selected) {
    WeaponSlot& shown = *slots[slot];
    shown.backgroundImage->sprite = GetBackgroundSprite(slot, selected);
    shown.canvasGroup->alpha = selected ? 1 : UNSELECTED_ALPHA;
    // Emptiness is tested first, so a slot without a weapon gets the invisible colour whether it
    // is selected or not.
    shown.weaponImage->color = IsSlotEmpty(slot) ? noVisible : selected ? selectColorWeapon : unselectColorWeapon;
    shown.isSelected = selected;
    if (shown.shotMode) shown.shotMode->SetEnabled(selected);
}

void WeaponSlotsManager::UnselectAllSlots() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        UnselectSlot(slot);
        ClearWeaponSprite(slot);
    }
}

Asset<ui::Sprite> WeaponSlotsManager::GetBackgroundSprite(int slot, bool isSelected) const {
    if (slot == PRIMARY_SLOT_1 || slot == PRIMARY_SLOT_2)
        return isSelected ? selectBackgroundPrimary : unselectBackgroundPrimary;
    return isSelected ? selectBackgroundSecondary : unselectBackgroundSecondary;
}

bool WeaponSlotsManager::IsSlotEmpty(int slot) const {
    // A number without a slot counts as empty too, and testing it first keeps it from being used
    // as an index.
    return !SlotAt(slot) || !slots[slot]->weaponImage->sprite;
}

int WeaponSlotsManager::GetEmptySlot(Weapon::WeaponType type) const {
    // With the first primary slot filled, a rifle gets the second; with both filled the result is
    // OUT_RANGE. Pistols and knives replace this choice with the one slot each may use.
    int slot = IsSlotEmpty(PRIMARY_SLOT_1) ? PRIMARY_SLOT_1 : PRIMARY_SLOT_2;
    if (type == Weapon::WeaponType::Pistol) slot = PISTOL_SLOT;
    if (type == Weapon::WeaponType::Knife) slot = KNIFE_SLOT;
    return IsSlotEmpty(slot) ? slot : OUT_RANGE;
}

void WeaponSlotsManager::SetWeaponSprite(Asset<ui::Sprite> sprite, int slot) {
    const Ref<WeaponSlot> shown = SlotAt(slot);
    if (!shown) return;
    // Must be read before the move below, which may leave the parameter null.
    const bool filled = sprite != nullptr;
    shown->weaponImage->sprite = std::move(sprite);
    shown->weaponImage->color = filled ? selectColorWeapon : noVisible;
    if (shown->ammoCounter) shown->ammoCounter->SetActive(filled);
    if (shown->shotMode) shown->shotMode->SetEnabled(filled);
}

void WeaponSlotsManager::SetShotModeSprite(int mode) {
    const Ref<WeaponSlot> shown = SlotAt(currentSlot);
    // A mode outside the range leaves the icon alone; otherwise the last branch below would show
    // it as single.
    if (!shown || !shown->shotMode || mode < AUTO_MODE || mode > SINGLE_MODE) return;
    shown->shotMode->sprite = mode == AUTO_MODE ? autoMode : mode == BURST_MODE ? burstMode : singleMode;
}

void WeaponSlotsManager::UpdateAmmoMagazineCounter(int slot, int bulletsInMagazine) {
    if (const Ref<WeaponSlot> shown = SlotAt(slot); shown && shown->ammoCounter)
        shown->bulletsInMagazineText->SetText(std::to_string(bulletsInMagazine));
}

void WeaponSlotsManager::UpdateAmmoBackpackCounter(int slot, int bulletsInBackpack) {
    const Ref<WeaponSlot> shown = SlotAt(slot);
    if (!shown || !shown->ammoCounter) return;
    shown->bulletsInBackpackText->SetText(GlobalSettings::isShelter ? "/---" : fmt::format("/{}", bulletsInBackpack));
    // The magazine count is read back from its label, so UpdateAmmoMagazineCounter should run
    // first when both change. Text that is no number counts as 0.
    const bool loaded = ParseInt(shown->bulletsInMagazineText->GetText()).value_or(0) > 0;
    // With 30 in the backpack both texts turn white, and with none there and none loaded both turn
    // red. With none in the backpack but 5 loaded, the colours stay as they were.
    if (bulletsInBackpack > 0 || !loaded)
        shown->bulletsInMagazineText->color = shown->bulletsInBackpackText->color =
            bulletsInBackpack > 0 ? HAS_AMMO : NO_AMMO;
}

} // namespace kelmar
