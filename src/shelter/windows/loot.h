#pragma once

#include "common/widgets/show_hide.h"
#include "platform/core/template.h"
#include "survivor/items/inventory.h"

namespace kelmar {

class InventoryUI;
class ItemLoot;
class ItemPickup;

/// The window of the container that the player has opened: weapons in one list, everything else in another.
class Loot final : public Component, public IShowHide {
public:
    /// The player stands still while it is shown.
    void ShowHide(bool state) override;

    /// Makes an empty widget for one of the container's pickups; the next update fills it.
    void AddItem(const Inventory::ItemSlot& itemSlot);
    /// Both return the index of the last filled widget, or -1.
    int UpdateWeaponUI();
    int UpdateResourcesUI();
    /// Both lists. An empty container is let go of, and the window closes.
    void UpdateUI();

    /// The focused pickup, or as much of it as fits.
    void Take();
    /// Everything but weapons, while there are free slots.
    void TakeAll();
    void CloseInventory();
    /// Lets go of the container, if there is one.
    void ManageLootFocus();

    Ref<ItemLoot> itemLootFocus;
    Asset<Template> slotPrefab, weaponSlotPrefab;
    Ref<Object> itemsParent, weaponItemsParent;
    Ref<kelmar::InventoryUI> InventoryUI;
    Ref<Object> takeAllButton;

private:
    int Refill(const Object& list, const std::vector<Ref<ItemPickup>>& pickups);
    void TakeWeapon(int index);
    void TakeResource(int index);
};

} // namespace kelmar
