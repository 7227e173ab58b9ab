#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/relay/network_view.h"

namespace kelmar {

class Lootable;

/// Keeps every peer's containers in step. Taking a container and letting go of it both pass through the server, so
/// all peers agree on who holds it: the first to ask in the room's order.
class ItemLootSync final : public Component {
public:
    /// In a relay game, when the zone is created.
    void Init();
    /// Empty for a number that is unknown, or whose container is gone.
    Ref<Lootable> GetLoot(int refNumber) const;

    void InitContainer(const std::string& itemsInContainer, int refNumber);
    void UseContainer(int refNumber);
    void CloseContainer(const std::string& itemsInContainer, int refNumber);
    void DestroyContainer(int refNumber);
    void ActivateCarAlarm(int refNumber);
    /// The infected hear it too.
    void StartCarAlarm(int refNumber);

    std::vector<Ref<Lootable>> loots;

private:
    bool Holds(int actorNumber, int refNumber) const;
    void FreeAbandoned();

    void RPC_InitContainer(const std::string& itemsInContainer, int refNumber);
    void RPC_UseContainer(int refNumber, const MessageInfo& info);
    void RPC_CloseContainer(const std::string& itemsInContainer, int refNumber, const MessageInfo& info);
    void RPC_DestroyContainer(int refNumber);
    void RPC_ActivateCarAlarm(int refNumber);
    void RPC_StartCarAlarm(int refNumber);

    Ref<NetworkView> PV;
    /// Actor numbers, by reference number.
    std::map<int, int> holders;
};

} // namespace kelmar
