#pragma once

#include <array>

#include "platform/ui/sprite.h"
#include "survivor/items/weapon.h"
#include "zone/hud/weapon_slot.h"

namespace kelmar {

class PlayerStateManager;

/// The bar of the four weapons that the local player carries. The weapons tell it what to show, and it turns presses
/// into weapon switches. A slot number that names no slot is ignored everywhere.
class WeaponSlotsManager final : public Component {
public:
    static constexpr int OUT_RANGE = -1;
    static constexpr int KNIFE_SLOT = 0;
    static constexpr int PRIMARY_SLOT_1 = 1;
    static constexpr int PRIMARY_SLOT_2 = 2;
    static constexpr int PISTOL_SLOT = 3;
    static constexpr int SLOT_COUNT = 4;

    static constexpr int AUTO_MODE = 0;
    static constexpr int BURST_MODE = 1;
    static constexpr int SINGLE_MODE = 2;

    /// Draws that slot's weapon, or holsters it when it is the one in hand.
    void OnClick(int newSlot);
    void OnShotModeClick();
    void SelectHands(int slotToUnselect);

    void SelectSlot(int slot);
    /// `currentSlot` stays.
    void UnselectSlot(int slot);
    /// Also empties them.
    void UnselectAllSlots();
    Asset<ui::Sprite> GetBackgroundSprite(int slot, bool isSelected) const;

    bool IsSlotEmpty(int slot) const;
    /// Where a weapon of that type goes, or `OUT_RANGE`.
    int GetEmptySlot(Weapon::WeaponType type) const;
    void SetWeaponSprite(Asset<ui::Sprite> sprite, int slot);
    void ClearWeaponSprite(int slot) { SetWeaponSprite(nullptr, slot); }
    /// Of the current slot.
    void SetShotModeSprite(int mode);
    void UpdateAmmoMagazineCounter(int slot, int bulletsInMagazine);
    void UpdateAmmoBackpackCounter(int slot, int bulletsInBackpack);

    std::array<Ref<WeaponSlot>, SLOT_COUNT> slots;
    /// The one selected last, also after its weapon was holstered.
    int currentSlot = OUT_RANGE;
    Asset<ui::Sprite> unselectBackgroundPrimary, selectBackgroundPrimary;
    Asset<ui::Sprite> unselectBackgroundSecondary, selectBackgroundSecondary;
    Color selectColorWeapon, unselectColorWeapon, noVisible;
    Asset<ui::Sprite> autoMode, burstMode, singleMode;
    /// The local player's; the weapons set it.
    Ref<PlayerStateManager> PSM;

private:
    Ref<WeaponSlot> SlotAt(int slot) const { return slot >= 0 && slot < SLOT_COUNT ? slots[slot] : nullptr; }
    void ShowSelection(int slot, bool selected);
    bool AreHandsBusy() const;
};

} // namespace kelmar
