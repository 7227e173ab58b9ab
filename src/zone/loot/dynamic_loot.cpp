/*
 * Passes a crate's contents and number to the peers and has each fill, number, list and throw its
 * own copy. Alone, the handler is called directly, so both kinds of game share the same steps.
 */
#include "zone/loot/dynamic_loot.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "zone/loot/item_loot_manager.h"
#include "zone/loot/item_loot_sync.h"
#include "zone/loot/lootable.h"

namespace kelmar {

void DynamicLoot::OnCreate() {
    PV = GetObject().Get<NetworkView>();
    PV->Handle("RPC_InitDynamicContainer", From::Master, this, &DynamicLoot::RPC_InitDynamicContainer);
}

void DynamicLoot::InitDynamicContainer(const std::string& itemsInContainer, int refNumber) {
    if (GlobalSettings::isMultiplayer)
        PV->Call("RPC_InitDynamicContainer", To::AllBuffered, itemsInContainer, refNumber);
    else
        RPC_InitDynamicContainer(itemsInContainer, refNumber);
}

void DynamicLoot::RPC_InitDynamicContainer(const std::string& itemsInContainer, int refNumber) {
    const Ref<Lootable> container = GetObject().GetInChildren<Lootable>();
    const Ref<ItemLootManager> manager = Find<ItemLootManager>();
    // A second call for a filled container must stop here, or it would be listed twice and thrown
    // again.
    if (!manager || container->isFilled) return;
    container->InitContainer_Relay(itemsInContainer);
    container->refNumber = refNumber;
    manager->GetObject().Get<ItemLootSync>()->loots.push_back(container);
    if (dropType == DropType::airDrop) manager->NoteAirDrop(refNumber);
    // Last, because the throw relies on the number set above. The crate's present place is the
    // target: an air drop is lifted from here and falls back to it.
    container->Throw(GetObject().Position(), GetObject(), dropType);
}

} // namespace kelmar
