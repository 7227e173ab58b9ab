/*
 * Redraws the carried inventory whenever its change callback is raised, and decides which buttons
 * the item panel offers. `UpdateUI` copies the stacks into a fixed set of slot widgets and focuses
 * the last one; `SetFocus` then fills the panel, and also serves the loot window's slots.
 */
#include "shelter/windows/inventory_ui.h"

#include "common/settings/global_settings.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "shelter/windows/inventory_slot.h"
#include "shelter/windows/item_info_panel.h"

namespace kelmar {

void InventoryUI::OnFirstFrame() {
    Inventory::instance->onItemChangedCallback.Subscribe(this, &InventoryUI::UpdateUI);
    slots = itemsParent->GetAllInChildren<InventorySlot>();
}

void InventoryUI::UpdateUI() {
    const std::vector<Inventory::ItemSlot>& items = Inventory::instance->items;
    // Three stacks and 20 widgets fill places 0 to 2, clear 3 to 19 and focus 2. Stacks beyond the
    // last widget are not drawn.
    const size_t shown = std::min(items.size(), slots.size());
    for (size_t i = 0; i < shown; ++i) {
        slots[i]->AddItem(items[i]);
        slots[i]->index = static_cast<int>(i);
    }
    for (size_t i = shown; i < slots.size(); ++i) slots[i]->ClearSlot();

    if (shown > 0) {
        SetFocus(*slots[shown - 1]);
    } else {
        // `ClearSlot` does not touch the selection picture, so it is reset here. There must be at
        // least one widget.
        slots.front()->Deselect();
        ItemInfoPanel->ShowHide(false);
    }
}

void InventoryUI::SetFocus(InventorySlot& slot) {
    const Asset<Item> item = slot.GetItem();
    if (!item) return;
    ItemInfoPanel->Focus(slot);
    ItemInfoPanel->DisplayInfo(*item);

    const bool carried = !slot.isLootSlot;
    const bool atTheStash = carried && ShelterStashUI::isActive;
    // In the zone a carried consumable gets destroy and use; in the shelter, with the stash
    // closed, destroy alone. Lock picks are left out although their type is consumable.
    const bool usable =
        !GlobalSettings::isShelter && item->type == Item::Type::Consumable && item->id != Item::LOCK_PICKS;
    ItemInfoPanel->ShowHideStashTakeButton(false);
    ItemInfoPanel->ShowHideLootButtons(slot.isLootSlot);
    ItemInfoPanel->ShowHideStashSendBackButton(atTheStash);
    ItemInfoPanel->ShowHideDestroyButton(carried && !atTheStash);
    ItemInfoPanel->ShowHideUseButton(carried && !atTheStash && usable);
}

} // namespace kelmar
