#pragma once

#include "platform/relay/network_view.h"

namespace kelmar {

/// Keeps the other peers' copies of an infected, which walk by themselves, near the master's.
class RelaySyncNPC final : public Component, public IRelayObservable {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnRelaySerializeView(RelayStream& stream, const MessageInfo& info) override;

private:
    Ref<NetworkView> PV;
    Vec3 networkPosition{0};
    float lastSyncTime = 0;
};

} // namespace kelmar
