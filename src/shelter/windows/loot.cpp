/*
 * Moves pickups from an opened container to the player and keeps the window's two lists matched to
 * what is left. `AddItem` makes the widgets, `Refill` binds them to pickups by index, and `Take`
 * acts on the slot focused in the item panel, then refreshes both lists. When nothing is left, the
 * window hides and `ManageLootFocus` releases the container.
 */
#include "shelter/windows/loot.h"

#include "common/widgets/ui_helper.h"
#include "platform/core/door.h"
#include "shelter/windows/inventory_slot.h"
#include "shelter/windows/inventory_ui.h"
#include "shelter/windows/item_info_panel.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "zone/game/tags.h"
#include "zone/hud/minimap.h"
#include "zone/hud/ui_manager.h"
#include "zone/loot/item_loot.h"
#include "zone/pickups/item_pickup.h"

namespace kelmar {
namespace {

constexpr int NONE_FILLED = -1;

} // namespace

void Loot::ShowHide(bool state) {
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), state);
    PlayerController::allowMovement = state;
    Find<Minimap>()->ShowHide(!state);
    Find<UIManager>()->ShowHideHordeModeHUD(!state);
}

void Loot::AddItem(const Inventory::ItemSlot& itemSlot) {
    const bool weapon = itemSlot.item->type == Item::Type::Weapon;
    // The stack only decides the prefab and the list; its item and amount are not stored in the
    // widget here.
    const Object& widget =
        Instantiate(weapon ? *weaponSlotPrefab : *slotPrefab, {.parent = weapon ? weaponItemsParent : itemsParent});
    InventorySlot& slot = *widget.Get<InventorySlot>();
    // Replaces whatever window the slot found for itself, so that its taps reach this one's item
    // panel.
    slot.InventoryUI = InventoryUI;
    slot.isLootSlot = true;
    slot.isWeaponSlot = weapon;
}

// Three widgets and two pickups give indexes 0 and 1, destroy the third widget, focus index 1 and
// return 1. It never makes widgets, so `AddItem` must have been called for each pickup.
int Loot::Refill(const Object& list, const std::vector<Ref<ItemPickup>>& pickups) {
    Ref<InventorySlot> last;
    int filled = 0;
    for (const Ref<InventorySlot>& slot : list.GetAllInChildren<InventorySlot>()) {
        // A destroyed widget can still be among the children; filling it would use up a pickup's
        // turn.
        if (slot->IsAwaitingDestruction()) continue;
        if (filled >= std::ssize(pickups)) {
            slot->DestroySlot();
            continue;
        }
        slot->AddItem({pickups[filled]->item, pickups[filled]->amount});
        slot->index = filled++;
        last = slot;
    }
    if (last) InventoryUI->SetFocus(*last);
    return last ? last->index : NONE_FILLED;
}

int Loot::UpdateWeaponUI() {
    return Refill(*weaponItemsParent, itemLootFocus->weaponPickups);
}

int Loot::UpdateResourcesUI() {
    const int last = Refill(*itemsParent, itemLootFocus->resourcesPickups);
    takeAllButton->SetActive(last != NONE_FILLED);
    return last;
}

void Loot::UpdateUI() {
    // Stored first so that both lists are refreshed whatever the other returns. With weapons done
    // before resources, the focus ends on the last resource if there is one.
    const int lastWeapon = UpdateWeaponUI();
    if (UpdateResourcesUI() != NONE_FILLED || lastWeapon != NONE_FILLED) return;
    ShowHide(false);
    ManageLootFocus();
}

void Loot::Take() {
    const Ref<InventorySlot> slot = InventoryUI->ItemInfoPanel->focusInvSlot;
    // The panel's focus may be on a carried slot or on a widget about to go, whose index means
    // nothing in this container.
    if (!itemLootFocus || !slot || !slot->isLootSlot || slot->IsAwaitingDestruction()) return;
    if (slot->isWeaponSlot)
        TakeWeapon(slot->index);
    else
        TakeResource(slot->index);
    UpdateUI();
}

void Loot::TakeWeapon(int index) {
    const Ref<Object> avatar = FindByName(Tags::MY_PLAYERAVATAR);
    // Checked before the pickup is removed, so that without an avatar the weapon stays in the
    // container.
    if (!avatar) return;
    const Ref<ItemPickup> pickup = itemLootFocus->RemoveWeapon(index);
    avatar->GetInChildren<ActiveWeapon>()->PickAndEquip(std::static_pointer_cast<const Weapon>(pickup->item),
                                                        pickup->ammoInside, true);
}

void Loot::TakeResource(int index) {
    Inventory& inventory = *Inventory::instance;
    ItemPickup& pickup = *itemLootFocus->resourcesPickups.at(index);
    const Inventory::ItemSlot stack{pickup.item, pickup.amount};
    if (!inventory.Add(stack)) {
        // `Stack` returns what did not fit. If 12 of 30 fit, the pickup stays with 18; at 0 it is
        // removed below.
        if (inventory.HasStackSpace(stack)) pickup.amount = inventory.Stack(stack);
        if (pickup.amount > 0) return;
    }
    itemLootFocus->RemoveResource(index);
}

// Each `UpdateResourcesUI` focuses the last resource, which is the one `Take` then takes, so
// weapons are not touched. `Take` may release the container, hence the test on each round.
void Loot::TakeAll() {
    if (!itemLootFocus) return;
    while (itemLootFocus && UpdateResourcesUI() != NONE_FILLED && Inventory::instance->HasSlotSpace()) Take();
}

void Loot::ManageLootFocus() {
    if (!itemLootFocus) return;
    // Emptied before the calls below, so anything they set off already finds no container here.
    const Ref<ItemLoot> container = std::exchange(itemLootFocus, {});
    if (container->IsLootEmpty())
        container->Empty();
    else
        container->Close();
    Find<UIManager>()->PlayerInventoryState(false);
    // Makes `InventoryUI` redraw, which moves the item panel from the loot back to a carried
    // stack.
    Inventory::instance->onItemChangedCallback.Raise();
}

void Loot::CloseInventory() {
    ManageLootFocus();
    ShowHide(false);
}

} // namespace kelmar
