/*
 * Links a container to the loot window for as long as the player searches it. Interact asks the
 * container; Open loads its items, sorts the pickups among its children into weapons and
 * resources, and shows them; Refuse and Close end the link by removing this component. The window
 * points back through itemLootFocus, and the indices for removal refer to the two lists kept here.
 */
#include "zone/loot/item_loot.h"

#include "platform/core/door.h"
#include "shelter/windows/loot.h"
#include "survivor/avatar/my_player.h"
#include "zone/hud/ui_manager.h"
#include "zone/loot/car_container.h"
#include "zone/pickups/item_pickup.h"

namespace kelmar {
namespace {

// The window may be inactive while it is hidden, so inactive objects are searched too.
Ref<Loot> FindWindow() {
    return Find<Loot>(Search::IncludeInactive);
}

// An index out of range gives an empty reference and changes nothing. Otherwise later entries move
// down by one: after removing index 1 of three, the former index 2 is 1.
Ref<ItemPickup> Remove(std::vector<Ref<ItemPickup>>& pickups, int index) {
    if (index < 0 || index >= std::ssize(pickups)) return {};
    const Ref<ItemPickup> pickup = pickups[static_cast<size_t>(index)];
    pickups.erase(pickups.begin() + index);
    pickup->GetObject().Destroy();
    return pickup;
}

} // namespace

void ItemLoot::Interact() {
    // Get finds the component that was there first. A later duplicate removes itself, and
    // OnDestroy leaves the window alone because its focus is not the duplicate.
    if (GetObject().Get<ItemLoot>().Get() == this)
        GetObject().Get<Lootable>()->UseContainer();
    else
        DestroyComponent(); // An earlier one still waits for its answer.
}

void ItemLoot::Open() {
    const Ref<Lootable> container = GetObject().Get<Lootable>();
    // Comes before the two updates, which look for the loaded pickups among the children.
    container->LoadItems();
    // The player may have died before the container opened. It is then closed again before the
    // window is touched.
    if (MyPlayer::isDead) {
        Close();
        return;
    }
    UpdateWeapons();
    UpdateResources();

    const Ref<Loot> window = FindWindow();
    // Runs while the window still refers to its former focus, which the next line replaces.
    window->ManageLootFocus();
    window->itemLootFocus = this;
    for (const auto* pickups : {&weaponPickups, &resourcesPickups})
        for (const Ref<ItemPickup>& pickup : *pickups) window->AddItem({pickup->item, pickup->amount});
    window->UpdateWeaponUI();
    window->UpdateResourcesUI();
    window->ShowHide(true);
    Find<UIManager>()->PlayerInventoryState(true);

    if (const Ref<CarContainer> car = container.As<CarContainer>()) car->HandleAlarm();
}

void ItemLoot::Refuse() {
    Find<UIManager>()->PlayerInventoryState(false);
    DestroyComponent();
}

std::vector<Ref<ItemPickup>> ItemLoot::FindPickups(bool weapons) const {
    std::vector<Ref<ItemPickup>> pickups = GetObject().GetAllInChildren<ItemPickup>();
    std::erase_if(pickups, [weapons](const Ref<ItemPickup>& pickup) {
        // A removed pickup can still be among the children until its destruction is carried out,
        // and would otherwise be listed again. The comparison then drops the wrong kind: when
        // weapons are wanted, bandages give false, which differs from true, and are erased.
        return pickup->IsAwaitingDestruction() || (pickup->item->type == Item::Type::Weapon) != weapons;
    });
    return pickups;
}

void ItemLoot::UpdateWeapons() {
    weaponPickups = FindPickups(true);
}

void ItemLoot::UpdateResources() {
    resourcesPickups = FindPickups(false);
}

Ref<ItemPickup> ItemLoot::RemoveWeapon(int index) {
    return Remove(weaponPickups, index);
}

void ItemLoot::RemoveResource(int index) {
    Remove(resourcesPickups, index);
}

void ItemLoot::Close() {
    GetObject().Get<Lootable>()->CloseContainer();
    DestroyComponent();
}

void ItemLoot::Empty() {
    GetObject().Get<Lootable>()->DestroyContainer();
}

// A horde's crate goes after its time, also from under the player's hands.
void ItemLoot::OnDestroy() {
    const Ref<Loot> window = FindWindow();
    if (!window || window->IsAwaitingDestruction() || window->itemLootFocus.Get() != this) return;
    // Emptied before the refresh, so that the window finds no pickups here that are going with the
    // container.
    weaponPickups.clear();
    resourcesPickups.clear();
    window->UpdateUI();
}

} // namespace kelmar
