/*
 * Moves item counts between a working copy of the backend's stash and what the avatar carries. The
 * constructor copies the mirror into LootManagement, the moves change only that copy, and
 * SaveState compares it with the mirror and sends the distance. That distance has no sign, so the
 * moves of one save must all go the same way: out of the stash after an equip, into it otherwise.
 * Buffer is static, so what one instance writes in FillBuffer can be equipped by another in
 * EquipLoot.
 */
#include "shelter/stash/shelter_stash.h"

#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "platform/core/log.h"
#include "shelter/stash/resources_helper.h"
#include "shelter/windows/inventory_slot.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/my_player.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/loot/contents_string.h"

namespace kelmar {
namespace {

using Stacks = std::vector<Inventory::ItemSlot>;

const BackendData::Loot& Mirror() {
    return BackendManager::instance->PlayerData.shelterStashLoot;
}

/// Returns the units that found room.
int PutInInventory(const Inventory::ItemSlot& stack) {
    Inventory& inventory = *Inventory::instance;
    if (inventory.Add(stack)) return stack.amount;
    if (!inventory.HasStackSpace(stack)) return 0;
    // What Stack returns is counted as left over, and a negative result as nothing left: of 30
    // units with 10 left over, 20 found room.
    return stack.amount - std::max(inventory.Stack(stack), 0);
}

} // namespace

ShelterStash::ShelterStash(Ref<PlayerStateManager> PSM) {
    // Without an avatar ActiveWeapon stays null. CarriedItems then lists the inventory alone, and
    // EquipWeapon, which needs the pointer, must not be reached.
    if (PSM) ActiveWeapon = PSM->PC->AvatarSetup->ActiveWeapon;
    LoadState(Mirror());
}

void ShelterStash::Add(std::string_view id, int amount) {
    // The sum is made in 64 bits and then clamped, so a counter at INT32_MAX that gains 1 stays
    // there instead of overflowing.
    if (int* counter = FindField<int>(LootManagement, id))
        *counter = static_cast<int>(std::clamp<int64_t>(int64_t{*counter} + amount, INT32_MIN, INT32_MAX));
}

int ShelterStash::RequestAmount(std::string_view id) const {
    const int* counter = FindField<const int>(LootManagement, id);
    return counter ? *counter : 0;
}

Stacks ShelterStash::GetAllItems() const {
    Stacks all;
    for (const Asset<Item>& item : ResourcesHelper::GetAllItems().InOrder())
        all.push_back({item, RequestAmount(item->id)});
    return all;
}

const Inventory::ItemSlot* ShelterStash::GetItem(std::string_view id, const Stacks& list) {
    // The result points into the caller's list, so it is good only while that list lives and is
    // not changed.
    const auto slot = std::ranges::find_if(list, [id](const Inventory::ItemSlot& each) { return each.item->id == id; });
    return slot == list.end() ? nullptr : &*slot;
}

void ShelterStash::EquipItem(const Asset<Item>& item, int amount, bool isEncounter) {
    // What was taken out in the shelter may have been sold since.
    const int stashed = RequestAmount(item->id);
    // On an encounter the requested amount is capped by the stock. In the shelter the stock still
    // includes what is carried, so that is taken off first: with 100 stashed, 70 carried and a
    // stack size of 60, the result is 30.
    amount = isEncounter ? std::min(amount, stashed) : std::min(stashed - CarriedAmount(*item), item->maxStackSize);
    if (amount <= 0) return;
    if (item->type == Item::Type::Weapon)
        EquipWeapon(item);
    else
        amount = PutInInventory({item, amount});
    // For anything but a weapon, amount is now what found room, so units that did not fit stay
    // counted in the stash.
    Substract(item->id, amount);
}

void ShelterStash::EquipWeapon(const Asset<Item>& item) {
    // The cast is unchecked. It relies on EquipItem coming here only for items of type Weapon.
    const Asset<Weapon> weapon = std::static_pointer_cast<const Weapon>(item);
    const Ref<WeaponShooting> replaced = ActiveWeapon->GetLastWeaponUsed(weapon->weaponType);
    // With no free slot for its type, the weapon last used goes back to the stash as one unit.
    // This is settled before PickAndEquip changes what is held.
    if (replaced && !ActiveWeapon->HasEmptySlotByWeaponType(replaced->weapon->weaponType)) Add(replaced->weapon->id, 1);
    ActiveWeapon->PickAndEquip(weapon, 0, false);
}

int ShelterStash::CarriedAmount(const Item& item) const {
    int carried = 0;
    for (const Inventory::ItemSlot& stack : CarriedItems())
        if (stack.item->id == item.id) carried += stack.amount;
    return carried;
}

Stacks ShelterStash::CarriedItems() const {
    // A copy, so the weapons can be appended without touching the inventory itself.
    Stacks carried = Inventory::instance->items;
    if (ActiveWeapon)
        for (const Inventory::ItemSlot& weapon : ActiveWeapon->ExportWeaponItems()) carried.push_back(weapon);
    return carried;
}

void ShelterStash::SendBackItem(const InventorySlot& inventorySlot) {
    if (!inventorySlot.GetItem()) return;
    // The slot is read before the removal, after which it may no longer hold the item.
    Add(inventorySlot.GetItem()->id, inventorySlot.GetStackSize());
    Item::RemoveFromInventory(inventorySlot.index);
}

void ShelterStash::FillBuffer() const {
    Buffer += ContentsString::Write(CarriedItems());
}

void ShelterStash::EquipLoot() {
    // The exchange empties Buffer as it is read, so a second call does not equip the same things
    // again.
    for (const Inventory::ItemSlot& stack : ContentsString::Read(std::exchange(Buffer, {})))
        EquipItem(stack.item, stack.amount, true);
    if (!GlobalSettings::isShelter) {
        BackendManager& backend = *BackendManager::instance;
        backend.CheckItemsControl();
        // Fuel comes off the same working copy as the items, so the one save below covers both.
        Substract(FUEL, backend.dicRequiredSceneFuel[GlobalSettings::instance->GameMode->Scenes.scene]);
    }
    SaveState(true);
}

GameSummary::LootExperience ShelterStash::StoreLoot() {
    GameSummary::LootExperience result;
    // Counted before the check for death, so a dead player still gets it. Loaded rounds are not in
    // CarriedItems and earn nothing, although they are stored below.
    for (const Inventory::ItemSlot& stack : CarriedItems()) result.experience += stack.item->xp * stack.amount;
    if (MyPlayer::isDead) return result;

    result.loot = GetCurrentLoot();
    // The stash is credited from the same text that the summary receives, so the two agree.
    for (const Inventory::ItemSlot& stack : ContentsString::Read(result.loot)) Add(stack.item->id, stack.amount);
    SaveState(false);
    return result;
}

std::string ShelterStash::GetCurrentLoot() const {
    std::string contents = ContentsString::Write(CarriedItems());
    if (!ActiveWeapon) return contents;
    for (const Ref<WeaponShooting>& carried : ActiveWeapon->ExportWeaponsInfo())
        if (carried->weapon->weaponType != Weapon::WeaponType::Knife && carried->ammoCount > 0)
            ContentsString::Append(contents, EnumName(carried->weapon->ammoType), carried->ammoCount);
    return contents;
}

void ShelterStash::SaveState(bool isAfterEquip) const {
    const std::optional<BackendData::Loot> difference = CalculateNewLoot(LootManagement);
    if (isAfterEquip)
        BackendManager::instance->SubstractEquipedLoot(difference);
    else
        BackendManager::instance->UploadNewLoot(difference);
}

std::optional<BackendData::Loot> ShelterStash::CalculateNewLoot(const BackendData::Loot& newLoot) {
    BackendData::Loot difference = newLoot;
    bool changed = false;
    ForEachField(difference, [&changed](std::string_view id, int& counter) {
        // Both sides are the same struct, so the lookup in the mirror finds each field. The sign
        // is dropped: a mirror of 50 against a copy of 20 gives 30, and so does 20 against 50.
        counter = std::abs(counter - *FindField<const int>(Mirror(), id));
        changed |= counter != 0;
    });
    return changed ? std::optional(difference) : std::nullopt;
}

void ShelterStash::ViewStash() const {
    Log::Info("Ak47 {}", LootManagement.ak47);
    Log::Info("Colt 1911  {}", LootManagement.colt1911);
    Log::Info("mm762 {}", LootManagement.mm762);
    Log::Info("acp45 {}", LootManagement.acp45);
}

} // namespace kelmar
