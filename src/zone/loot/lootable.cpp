/*
 * Holds a container's contents and moves it between free and occupied. At rest the contents are a
 * string; while it is open they are pickups below its object, and closing turns what remains back
 * into the string. In a relay game the shared operations go out through `ItemLootSync`, whose
 * handlers call the `_Relay` methods on the receiving peers. Without the relay the same changes
 * are made directly.
 */
#include "zone/loot/lootable.h"

#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "zone/game/authority.h"
#include "zone/game/layers.h"
#include "zone/loot/contents_string.h"
#include "zone/loot/item_loot.h"
#include "zone/loot/item_loot_sync.h"
#include "zone/pickups/item_pickup.h"

namespace kelmar {
namespace {

constexpr float REOPENING_SECONDS = 2;
constexpr float AUDIBLE_DISTANCE = 8;

} // namespace

void Lootable::InitContainer(std::string contents) {
    // Sent before the move below, which would leave the string without its text.
    if (GlobalSettings::isMultiplayer) Find<ItemLootSync>()->InitContainer(contents, refNumber);
    InitContainer_Relay(std::move(contents));
}

void Lootable::InitContainer_Relay(std::string contents) {
    itemsInContainer = std::move(contents);
    isFilled = true;
}

void Lootable::UseContainer() {
    if (GlobalSettings::isMultiplayer) {
        // Nothing is occupied yet: that waits until the request comes back and is granted.
        Find<ItemLootSync>()->UseContainer(refNumber);
    } else {
        Occupy();
        GetObject().Get<ItemLoot>()->Open();
    }
}

void Lootable::CloseContainer() {
    // Has to come first, because it writes the string that is then sent.
    UpdateContainer();
    if (GlobalSettings::isMultiplayer) Find<ItemLootSync>()->CloseContainer(itemsInContainer, refNumber);
    Vacate();
}

void Lootable::CloseContainer_Relay(std::string contents) {
    itemsInContainer = std::move(contents);
    Vacate();
}

void Lootable::DestroyContainer() {
    if (GlobalSettings::isMultiplayer)
        Find<ItemLootSync>()->DestroyContainer(refNumber);
    else
        DestroyContainer_Relay();
}

void Lootable::DestroyContainer_Relay() {
    EmptyState();
    GetObject().Destroy();
}

void Lootable::Occupy() {
    // A countdown left from the last closing would otherwise make the container a target again
    // while it is open.
    reopening.Stop();
    GetObject().SetLayer(Layers::IGNORE_RAYCAST);
    OpenState();
    PlaySound(openedSound);
}

void Lootable::Vacate() {
    CloseState();
    // Restarts the countdown, so that an earlier one cannot cut the pause short.
    reopening.Stop();
    reopening = After(REOPENING_SECONDS, [this] { GetObject().SetLayer(Layers::INTERACTABLE); });
}

// The string is left as it was, so a second call before `UpdateContainer` would double each stack.
void Lootable::LoadItems() {
    for (Inventory::ItemSlot& stack : ContentsString::Read(itemsInContainer))
        CreateItemPickup(std::move(stack.item), stack.amount);
}

void Lootable::CreateItemPickup(Asset<Item> item, int amount) {
    ItemPickup& pickup = GetObject().AddChild(item->name).Add<ItemPickup>();
    pickup.item = std::move(item);
    pickup.amount = amount;
}

std::string Lootable::UpdateContainer() {
    itemsInContainer.clear();
    for (const Ref<ItemPickup>& pickup : GetObject().GetAllInChildren<ItemPickup>()) {
        // A stack that was taken whole still exists until the frame ends. Counting it would put it
        // back into the container as well as in the inventory.
        if (pickup->IsAwaitingDestruction()) continue;
        ContentsString::Append(itemsInContainer, pickup->item->id, pickup->amount);
        pickup->GetObject().Destroy();
    }
    return itemsInContainer;
}

void Lootable::PlaySound(const Asset<SoundClip>& clip) const {
    const float distance = DistanceToLocalPlayer(GetObject().Position());
    // At exactly eight metres the clip is still played.
    if (!clip || distance > AUDIBLE_DISTANCE) return;
    AudioManager::instance->PlaySFX(clip, AudioManager::GetVolumeFromDistance(distance, AUDIBLE_DISTANCE, 1),
                                    Random::Range(0.9f, 1.0f));
}

} // namespace kelmar
