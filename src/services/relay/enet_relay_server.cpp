/*
 * Drives a `RelayServer` from an ENet host on a single thread. Each pass turns network events into
 * calls of `Accept`, `Receive` and `Closed`, lets the relay update, and flushes what it sent. The
 * relay reaches its clients through `PeerLink`, which borrows a peer of the host, so the host must
 * outlive the relay.
 */
#include "services/relay/enet_relay_server.h"

#include <thread>

#include <enet/time.h>

#include "platform/core/fatal_error.h"
#include "services/relay/enet_common.h"
#include "services/relay/enet_cookie.h"
#include "services/relay/relay_server.h"

namespace kelmar::services {
namespace {

// The longest that an idle pass waits, and so about how often the relay updates when nothing
// arrives.
constexpr uint32_t WAIT_MS = 10;
/// Beyond the relay's limits, so that a client too many can still be told why it is refused.
constexpr size_t SPARE_PEERS = 8;
/// Packets that a client has not taken yet. The fullest room's history is a tenth of this.
constexpr size_t MAX_BACKLOG = 7000;
// Measuring the backlog walks a linked list, so it is not done for each packet.
constexpr size_t PACKETS_BETWEEN_BACKLOG_CHECKS = 1000;

class PeerLink final : public ServerLink {
public:
    explicit PeerLink(ENetPeer& connected) : peer(connected) {}

    bool Send(Packet packet) override {
        SendPacket(peer, packet);
        // Packets 1 to 999 pass unmeasured and the 1000th is checked, so a backlog can exceed the
        // limit by up to 999 packets before it is noticed.
        return ++sent % PACKETS_BETWEEN_BACKLOG_CHECKS != 0 || enet_list_size(&peer.outgoingCommands) <= MAX_BACKLOG;
    }

    double SilentSeconds() const override {
        constexpr double MS = 1000;
        // The library's macro copes with the wrap of its 32-bit clock. The time is that of the
        // host's last service, not of this call.
        return ENET_TIME_DIFFERENCE(peer.host->serviceTime, peer.lastReceiveTime) / MS;
    }

    void Close(DisconnectCause cause) override {
        // When the server stops, nobody serves the host afterwards, so the farewell must leave at
        // once. In other cases the serving thread sends it and repeats it if need be.
        if (cause == DisconnectCause::ServerStopped)
            enet_peer_disconnect_now(&peer, FarewellCode(cause));
        else
            enet_peer_disconnect(&peer, FarewellCode(cause));
    }

private:
    ENetPeer& peer;
    size_t sent = 0;
};

EnetHost Listen(const std::string& address, uint16_t port, const RelayLimits& limits) {
    const std::optional<ENetAddress> local = Resolve(address, port);
    if (!local) throw FatalError("cannot listen on {}: not an IPv4 address or a known host", address);
    // With the default limits 1000 + 8 = 1008 peers. The cap is the library's highest number,
    // which is reserved for senders without a peer.
    const size_t peerCount = std::min<size_t>(limits.connections + SPARE_PEERS, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    EnetHost host = MakeEnetHost(&*local, peerCount, MAX_REQUEST_BYTES);
    if (!host) throw FatalError("cannot listen on {}:{} (UDP): the port is in use or not available", address, port);
    // The library's own limit for one address, by default 32 + 8 = 40, so the relay's limit is
    // reached first and the client learns the cause.
    host->duplicatePeers = limits.connectionsPerAddress + SPARE_PEERS;
    ScreenConnections(*host);
    return host;
}

} // namespace

// The order of the members matters. On destruction the thread is stopped and joined first, then
// the relay says farewell through peers that still exist, and the host goes last.
class EnetRelayServer::Host {
public:
    Host(const Clock& clock, RelayTokens& tokens, EnetHost listening, const RelayLimits& limits)
        : enet(std::move(listening)),
          relay(clock, tokens, limits),
          connections(enet->peerCount),
          thread([this](const std::stop_token& stop) {
              while (!stop.stop_requested()) Serve();
          }) {}

    // The library reads the address back from the socket after binding, so this is the real port
    // even if 0 was asked for.
    uint16_t Port() const { return enet->address.port; }

private:
    void Serve() {
        ENetEvent event;
        // An oversized datagram is reported as a failure; what was received before it still waits to be taken.
        if (enet_host_service(enet.get(), &event, WAIT_MS) > 0) Handle(event);
        while (enet_host_check_events(enet.get(), &event) > 0) Handle(event);
        // After the events, so that the answers to them leave with the flush of the same pass.
        relay.Update();
        enet_host_flush(enet.get());
    }

    void Handle(const ENetEvent& event) {
        // A peer's number is used again after a disconnection; the next connect event then
        // overwrites the old id.
        RelayServer::ConnectionId& connection = connections[event.peer->incomingPeerID];
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                ConfigurePeer(*event.peer);
                connection = relay.Accept(std::make_unique<PeerLink>(*event.peer), event.peer->address.host);
                break;
            case ENET_EVENT_TYPE_RECEIVE: relay.Receive(connection, TakeBytes(event)); break;
            // If the relay dropped the connection itself, it no longer knows the id, and the call
            // does nothing.
            case ENET_EVENT_TYPE_DISCONNECT: relay.Closed(connection); break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }

    EnetHost enet;
    RelayServer relay;
    /// By the library's number of the peer.
    std::vector<RelayServer::ConnectionId> connections;
    std::jthread thread;
};

EnetRelayServer::EnetRelayServer(const Clock& clock, RelayTokens& tokens, const std::string& address, uint16_t port,
                                 const RelayLimits& limits)
    : host(std::make_unique<Host>(clock, tokens, Listen(address, port, limits), limits)) {}

EnetRelayServer::~EnetRelayServer() = default;

uint16_t EnetRelayServer::Port() const {
    return host->Port();
}

} // namespace kelmar::services
