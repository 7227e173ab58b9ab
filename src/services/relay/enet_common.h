#pragma once

#include <memory>

#include <enet/enet.h>

#include "services/relay/wire.h"

// What both ends of an ENet connection agree on. For this folder's .cpp files only.

namespace kelmar::services {

/// Reliable and unreliable packets share one channel, which keeps them in one order.
inline constexpr size_t CHANNEL_COUNT = 1;

using EnetHost = std::unique_ptr<ENetHost, void (*)(ENetHost*)>;

/// Null when the address cannot be bound. Without one, the host only connects.
EnetHost MakeEnetHost(const ENetAddress* address, size_t peerCount, size_t maxPacketBytes);
/// May wait for a name server.
std::optional<ENetAddress> Resolve(const std::string& host, uint16_t port);
void ConfigurePeer(ENetPeer& peer);
void SendPacket(ENetPeer& peer, const Packet& packet);
/// Frees the event's packet.
std::string TakeBytes(const ENetEvent& received);

/// The number that goes with a disconnection. A timeout reports 0, which is `ConnectionLost`.
uint32_t FarewellCode(DisconnectCause cause);
DisconnectCause CauseOf(uint32_t farewellCode);

} // namespace kelmar::services
