/*
 * Carries container operations between peers and keeps the record of who holds which container.
 * The public methods send messages, and the `RPC_` handlers apply them to this peer's copy, found
 * by its reference number. Opening, closing and destroying go through the server even for the
 * sender, so the peers change their holder records in the same order. Closing, destroying and
 * starting an alarm are checked against that record. `Init` must run before anything is sent.
 */
#include "zone/loot/item_loot_sync.h"

#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "survivor/stats/player_noise.h"
#include "zone/loot/car_container.h"
#include "zone/loot/item_loot.h"

namespace kelmar {
namespace {

/// Metres.
constexpr float ALARM_NOISE = 60;

} // namespace

void ItemLootSync::Init() {
    // `GetLoot` searches this list alone, so a container has to be in it for messages to reach it.
    loots = FindAll<Lootable>();
    PV = GetObject().Get<NetworkView>();
    PV->Handle("RPC_InitContainer", From::Master, this, &ItemLootSync::RPC_InitContainer);
    PV->Handle("RPC_UseContainer", From::Anyone, this, &ItemLootSync::RPC_UseContainer);
    // Only the present holder can write contents back; otherwise a player who was refused could
    // overwrite what the holder leaves.
    PV->Handle("RPC_CloseContainer", From::Anyone, this, &ItemLootSync::RPC_CloseContainer)
        .Check([this](const std::string&, int refNumber, const MessageInfo& info) {
            return Holds(info.sender, refNumber);
        });
    // The master needs no hold, because it removes containers whose roll came out empty before
    // anyone has opened them.
    PV->Handle("RPC_DestroyContainer", From::Anyone, this, &ItemLootSync::RPC_DestroyContainer)
        .Check([this](int refNumber, const MessageInfo& info) {
            return info.senderWasMaster || Holds(info.sender, refNumber);
        });
    PV->Handle("RPC_ActivateCarAlarm", From::Master, this, &ItemLootSync::RPC_ActivateCarAlarm);
    PV->Handle("RPC_StartCarAlarm", From::Anyone, this, &ItemLootSync::RPC_StartCarAlarm)
        .Check([this](int refNumber, const MessageInfo& info) { return Holds(info.sender, refNumber); });
    Use<RelayClient>().playerLeft.Subscribe(this, &ItemLootSync::FreeAbandoned);
}

Ref<Lootable> ItemLootSync::GetLoot(int refNumber) const {
    for (const Ref<Lootable>& container : loots)
        if (container && container->refNumber == refNumber) return container;
    return {};
}

bool ItemLootSync::Holds(int actorNumber, int refNumber) const {
    const auto holder = holders.find(refNumber);
    return holder != holders.end() && holder->second == actorNumber;
}

// Runs on each peer from its own record, so no message is needed. Holds of players still in the
// room are kept; without a room all are released. The container keeps the contents this peer last
// knew.
void ItemLootSync::FreeAbandoned() {
    const Room* const room = Use<RelayClient>().CurrentRoom();
    std::erase_if(holders, [&](const auto& hold) {
        if (room && room->FindPlayer(hold.second)) return false;
        if (const Ref<Lootable> container = GetLoot(hold.first)) container->Vacate();
        return true;
    });
}

void ItemLootSync::InitContainer(const std::string& itemsInContainer, int refNumber) {
    // Leaves out the sender, whose copy `Lootable::InitContainer` fills itself.
    PV->Call("RPC_InitContainer", To::OthersBuffered, itemsInContainer, refNumber);
}

void ItemLootSync::UseContainer(int refNumber) {
    PV->Call("RPC_UseContainer", To::AllBufferedViaServer, refNumber);
}

void ItemLootSync::CloseContainer(const std::string& itemsInContainer, int refNumber) {
    PV->Call("RPC_CloseContainer", To::AllBufferedViaServer, itemsInContainer, refNumber);
}

void ItemLootSync::DestroyContainer(int refNumber) {
    PV->Call("RPC_DestroyContainer", To::AllBufferedViaServer, refNumber);
}

void ItemLootSync::ActivateCarAlarm(int refNumber) {
    PV->Call("RPC_ActivateCarAlarm", To::AllBuffered, refNumber);
}

void ItemLootSync::StartCarAlarm(int refNumber) {
    // The noise is made by the sender alone, so the infected do not hear one alarm once per peer.
    if (const Ref<Lootable> car = GetLoot(refNumber)) PlayerNoise::SpreadNoise(ALARM_NOISE, car->GetObject());
    PV->Call("RPC_StartCarAlarm", To::All, refNumber);
}

void ItemLootSync::RPC_InitContainer(const std::string& itemsInContainer, int refNumber) {
    if (const Ref<Lootable> container = GetLoot(refNumber)) container->InitContainer_Relay(itemsInContainer);
}

void ItemLootSync::RPC_UseContainer(int refNumber, const MessageInfo& info) {
    const Ref<Lootable> container = GetLoot(refNumber);
    if (!container) return;
    // Inserts only if nobody holds the container. If actors 2 and 5 both ask for number 17 and the
    // request of 2 arrives first, each peer records 2, and the request of 5 changes nothing.
    const bool granted = holders.try_emplace(refNumber, info.sender).second;
    if (granted) container->UseContainer_Relay();

    const Ref<ItemLoot> request = container->GetObject().Get<ItemLoot>();
    // The other peers show the container as occupied, but only the one that asked gets an answer
    // in its loot window.
    if (!request || info.sender != Use<RelayClient>().LocalActor()) return;
    if (granted)
        request->Open();
    else
        request->Refuse();
}

void ItemLootSync::RPC_CloseContainer(const std::string& itemsInContainer, int refNumber, const MessageInfo& info) {
    // Comes before the sender's early return, since the sender's own record must be cleared too.
    holders.erase(refNumber);
    // The sender has closed its own copy already.
    if (info.sender == Use<RelayClient>().LocalActor()) return;
    if (const Ref<Lootable> container = GetLoot(refNumber)) container->CloseContainer_Relay(itemsInContainer);
}

void ItemLootSync::RPC_DestroyContainer(int refNumber) {
    const Ref<Lootable> container = GetLoot(refNumber);
    if (!container) return;
    // The hold and the list entry go first, so later messages with this number find nothing.
    // `container` is a reference of its own and outlives the erased entry.
    holders.erase(refNumber);
    std::erase(loots, container);
    container->DestroyContainer_Relay();
}

void ItemLootSync::RPC_ActivateCarAlarm(int refNumber) {
    if (const auto car = GetLoot(refNumber).As<CarContainer>()) car->ActivateAlarm();
}

void ItemLootSync::RPC_StartCarAlarm(int refNumber) {
    // Ignored for a car whose alarm is not active.
    if (const auto car = GetLoot(refNumber).As<CarContainer>(); car && car->alarmActive) car->StartAlarm();
}

} // namespace kelmar
