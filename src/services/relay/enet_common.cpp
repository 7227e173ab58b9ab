#include "services/relay/enet_common.h"

namespace kelmar::services {
namespace {

/// Of packets that wait for an earlier one. The library's own limit is 32 MB for each peer.
constexpr size_t MAX_WAITING_BYTES = 256 << 10;

// A peer that has stopped answering is given up after twelve seconds: a phone's line stalls for up to ten in a
// tunnel or on a change of network, and a stopped process as long.
constexpr uint32_t TIMEOUT_LIMIT = 32;
constexpr uint32_t TIMEOUT_MIN_MS = 12000;
constexpr uint32_t TIMEOUT_MAX_MS = 12000;

} // namespace

EnetHost MakeEnetHost(const ENetAddress* address, size_t peerCount, size_t maxPacketBytes) {
    static const bool INITIALIZED = enet_initialize() == 0;
    EnetHost host(INITIALIZED ? enet_host_create(address, peerCount, CHANNEL_COUNT, 0, 0) : nullptr, enet_host_destroy);
    if (host) {
        host->maximumPacketSize = maxPacketBytes;
        host->maximumWaitingData = MAX_WAITING_BYTES;
    }
    return host;
}

std::optional<ENetAddress> Resolve(const std::string& host, uint16_t port) {
    ENetAddress address{.port = port};
    if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return address;
}

void ConfigurePeer(ENetPeer& peer) {
    enet_peer_timeout(&peer, TIMEOUT_LIMIT, TIMEOUT_MIN_MS, TIMEOUT_MAX_MS);
    // The library takes any jitter for congestion and then discards unreliable packets; ours are few and all wanted.
    peer.packetThrottleDeceleration = 0;
}

void SendPacket(ENetPeer& peer, const Packet& packet) {
    const uint32_t flags = packet.reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* const copy = enet_packet_create(packet.bytes.data(), packet.bytes.size(), flags);
    if (copy && enet_peer_send(&peer, 0, copy) != 0) enet_packet_destroy(copy);
}

std::string TakeBytes(const ENetEvent& received) {
    std::string bytes(received.packet->data, received.packet->data + received.packet->dataLength);
    enet_packet_destroy(received.packet);
    return bytes;
}

uint32_t FarewellCode(DisconnectCause cause) {
    return static_cast<uint32_t>(cause);
}

DisconnectCause CauseOf(uint32_t farewellCode) {
    const bool known = farewellCode > 0 && farewellCode < uint32_t{ENUM_COUNT<DisconnectCause>};
    return known ? static_cast<DisconnectCause>(farewellCode) : DisconnectCause::ConnectionLost;
}

} // namespace kelmar::services
