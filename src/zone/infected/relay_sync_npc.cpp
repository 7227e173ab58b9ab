#include "zone/infected/relay_sync_npc.h"

#include "platform/core/door.h"

namespace kelmar {
namespace {

constexpr float SYNC_INTERVAL = 0.5f;
/// Metres from the master's position: below the first a copy is left alone, above the second it jumps.
constexpr float TOLERANCE = 0.1f;
constexpr float TELEPORT_DISTANCE = 3;

} // namespace

void RelaySyncNPC::OnCreate() {
    PV = GetObject().Get<NetworkView>();
    networkPosition = GetObject().Position();
}

void RelaySyncNPC::OnFrame() {
    const Vec3 position = GetObject().Position();
    if (PV->IsMine()) {
        // Should this peer hand its role on, its copy must not be drawn back to where it last heard of it.
        networkPosition = position;
        return;
    }
    const float distance = Distance(position, networkPosition);
    if (distance > TELEPORT_DISTANCE)
        GetObject().SetPosition(networkPosition);
    else if (distance > TOLERANCE)
        GetObject().SetPosition(Lerp(position, networkPosition, distance / SYNC_INTERVAL * Time::Delta()));
}

void RelaySyncNPC::OnRelaySerializeView(RelayStream& stream, const MessageInfo& /*info*/) {
    if (stream.IsWriting()) {
        if (Time::Now() - lastSyncTime < SYNC_INTERVAL) return;
        lastSyncTime = Time::Now();
        networkPosition = GetObject().Position();
    }
    stream.Serialize(networkPosition);
}

} // namespace kelmar
