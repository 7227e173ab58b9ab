/*
 * Joins a client to a relay server in the same process without a socket. The server writes through
 * a `FarEnd` into the link's inbox, and the client's packets go straight into
 * `RelayServer::Receive`. The relay is updated from within the client's `Receive`.
 */
#include "services/relay/embedded_link.h"

#include "services/relay/transports.h"

namespace kelmar::services {

class EmbeddedLink::FarEnd final : public ServerLink {
public:
    explicit FarEnd(EmbeddedLink& nearEnd) : link(nearEnd) {}

    bool Send(Packet packet) override {
        // Counted before the packet is moved away; what the server sends is incoming traffic for
        // the client.
        link.traffic.bytesIn += packet.bytes.size();
        link.inbox.emplace_back(std::move(packet));
        return true;
    }

    // Queued behind earlier packets, so the client still receives those first.
    void Close(DisconnectCause cause) override { link.inbox.emplace_back(cause); }

private:
    EmbeddedLink& link;
};

void EmbeddedLink::Open() {
    constexpr uint32_t THIS_PROCESS = 0;
    // Ends an earlier connection first, so its leftover events do not reach the new one.
    Close();
    connection = server->Accept(std::make_unique<FarEnd>(*this), THIS_PROCESS);
}

void EmbeddedLink::Close() {
    // The server must be told while the connection still exists.
    if (connection) server->Closed(*connection);
    connection.reset();
    inbox.clear();
}

void EmbeddedLink::Send(std::vector<Packet> packets) {
    if (!connection) return;
    for (const Packet& packet : packets) {
        traffic.bytesOut += packet.bytes.size();
        server->Receive(*connection, packet.bytes);
    }
}

std::optional<LinkEvent> EmbeddedLink::Receive() {
    // Runs when nothing is waiting, and may fill the inbox, hence the second check.
    if (inbox.empty()) server->Update();
    if (inbox.empty()) return std::nullopt;
    LinkEvent next = std::move(inbox.front());
    inbox.pop_front();
    return next;
}

std::unique_ptr<RelayTransport> MakeEmbeddedRelayTransport(const Clock& clock, RelayTokens& tokens) {
    return MakeRelayTransport(std::make_unique<EmbeddedLink>(std::make_shared<RelayServer>(clock, tokens)));
}

} // namespace kelmar::services
