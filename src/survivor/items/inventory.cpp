/*
 * Holds the survivor's items as a list of slots and handles adding, stacking, consuming and
 * removing them. New items first top up slots of the same item, and the remainder gets a slot of
 * its own if one is free. Changes raise `onItemChangedCallback` so that listeners can refresh.
 * Stacking compares items by `name`, whereas consuming and counting go by `id`.
 */
#include "survivor/items/inventory.h"

#include <fmt/format.h>

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

void LogGain(int amount, std::string_view id) {
    GlobalMessages::instance->DisplayInventoryLogMessage(
        fmt::format("<color=#5BFF00>+{}</color> {}", amount, Languages::Language->GetString(id)));
}

void LogLoss(int amount, std::string_view id) {
    GlobalMessages::instance->DisplayInventoryLogMessage(
        fmt::format("<color=red>-{}</color> {}", amount, Languages::Language->GetString(id)));
}

bool HasRoomFor(const Inventory::ItemSlot& held, const Item& item) {
    return held.item->name == item.name && held.amount < held.item->maxStackSize;
}

} // namespace

void Inventory::OnCreate() {
    // The first inventory created stays the shared instance; later ones do not replace it.
    if (!instance) instance = this;
}

bool Inventory::Add(ItemSlot itemSlot) {
    // A free slot is required even if the item could be stacked, so that a remainder which fits on
    // no stack still has a place.
    if (!HasSlotSpace()) return false;
    PlayItemSound(itemSlot.item->type);
    if (ExistsItem(itemSlot))
        ManageStackSpace(itemSlot);
    else
        AddItem(itemSlot);
    LogGain(itemSlot.amount, itemSlot.item->id);
    onItemChangedCallback.Raise();
    return true;
}

bool Inventory::ExistsItem(const ItemSlot& itemSlot) const {
    return std::ranges::any_of(items, [&](const ItemSlot& held) { return held.item->name == itemSlot.item->name; });
}

bool Inventory::HasStackSpace(const ItemSlot& itemSlot) const {
    return std::ranges::any_of(items, [&](const ItemSlot& held) { return HasRoomFor(held, *itemSlot.item); });
}

int Inventory::ManageStackSpace(ItemSlot itemSlot) {
    // An amount that fills a stack by itself goes straight into a free slot instead of being
    // spread over the partly filled ones.
    const bool takesOwnSlot = itemSlot.amount >= itemSlot.item->maxStackSize && HasSlotSpace();
    // With a maximum of 30, a held 20 and 25 coming in, the held slot rises to 30 and the other 15
    // go into a new slot.
    for (ItemSlot& held : items)
        if (!takesOwnSlot && itemSlot.amount > 0 && HasRoomFor(held, *itemSlot.item))
            itemSlot.amount = StackItem(held, itemSlot.amount);
    if (itemSlot.amount > 0 && HasSlotSpace()) AddItem(itemSlot);
    return itemSlot.amount;
}

int Inventory::Stack(const ItemSlot& itemSlot) {
    const int rest = ManageStackSpace(itemSlot);
    onItemChangedCallback.Raise();
    return rest;
}

void Inventory::AddItem(ItemSlot itemSlot) {
    itemSlot.index = static_cast<int>(items.size());
    items.push_back(std::move(itemSlot));
}

// A result of zero or less means that everything fitted. Adding 5 to 10 of 30 returns -15, which
// the caller's test for more than 0 takes as nothing left.
int Inventory::StackItem(ItemSlot& itemSlot, int amount) {
    const int room = itemSlot.item->maxStackSize - itemSlot.amount;
    itemSlot.amount += std::min(amount, room);
    return amount - room;
}

void Inventory::Remove(int index) {
    if (index < 0 || index >= std::ssize(items)) return;
    // Logged before the removal, because afterwards this index holds the next item or none.
    LogLoss(items[index].amount, items[index].item->id);
    Remove(items[index]);
}

void Inventory::Remove(const ItemSlot& item) {
    // Compares addresses, so that of two slots with the same item the right one goes. The argument
    // must therefore be an element of `items`; a copy matches nothing.
    const auto place = std::ranges::find_if(items, [&](const ItemSlot& held) { return &held == &item; });
    if (place != items.end()) items.erase(place);
    onItemChangedCallback.Raise();
}

// Takes from the first matching slot onwards until the request is met or no slot is left. With
// slots of 20 and 15, a request for 30 empties the first and leaves 5 in the second; a request for
// 50 returns 35.
int Inventory::Consume(std::string_view itemId, int amountRequest) {
    int taken = 0;
    while (taken < amountRequest) {
        const auto slot = std::ranges::find_if(items, [&](const ItemSlot& held) { return held.item->id == itemId; });
        if (slot == items.end()) break;
        taken += SubstractItem(*slot, amountRequest - taken);
        // An emptied slot has to go, or the next search would find it again and the loop would
        // never end. Removal invalidates `slot`, which is why each round searches anew.
        if (slot->amount == 0) Remove(*slot);
    }
    onItemChangedCallback.Raise();
    LogLoss(taken, itemId);
    return taken;
}

int Inventory::SubstractItem(ItemSlot& itemSlot, int amount) {
    const int taken = std::min(itemSlot.amount, amount);
    itemSlot.amount -= taken;
    return taken;
}

// The pointer leads into `items` and is valid only until slots are added or removed.
const Inventory::ItemSlot* Inventory::GetItemSlot(std::string_view id) const {
    const auto slot = std::ranges::find_if(items, [&](const ItemSlot& held) { return held.item->id == id; });
    return slot == items.end() ? nullptr : &*slot;
}

int Inventory::GetItemTotalAmount(std::string_view id) const {
    int total = 0;
    for (const ItemSlot& held : items)
        if (held.item->id == id) total += held.amount;
    return total;
}

void Inventory::PlayItemSound(Item::Type type) {
    // Indexed by the numeric value of `Item::Type`, so the order here must follow that enum.
    constexpr const char* BY_TYPE[] = {AudioManager::GRAB_WEAPON, AudioManager::GRAB_AMMO,
                                       AudioManager::GRAB_CONSUMABLE, AudioManager::GRAB_RESOURCE};
    // Items added before the game is set up make no sound.
    if (GameManager::instance && GameManager::instance->isGameSetup)
        AudioManager::instance->PlaySfxUI(BY_TYPE[static_cast<size_t>(type)]);
}

} // namespace kelmar
