#pragma once

#include <memory>

#include "platform/relay/relay_transport.h"
#include "services/relay/wire.h"

// The two ends of whatever carries packets between a client and the relay.

namespace kelmar::services {

/// A packet, or the end of the connection.
using LinkEvent = std::variant<Packet, DisconnectCause>;

/// The client's end. No call blocks.
class ClientLink {
public:
    virtual ~ClientLink() = default;

    /// Closes the connection before it, if any.
    virtual void Open() = 0;
    /// What was sent still goes out; nothing more is received.
    virtual void Close() = 0;
    /// Packets sent before the connection stands wait for it.
    virtual void Send(std::vector<Packet> packets) = 0;
    virtual std::optional<LinkEvent> Receive() = 0;
    virtual RelayTraffic Traffic() const = 0;
    /// Since the server was last heard from, while a connection is open.
    virtual double SilentSeconds() const { return 0; }
};

/// The relay's end of one connection. Neither call may call back into the relay.
class ServerLink {
public:
    virtual ~ServerLink() = default;

    /// False when the client has fallen too far behind to be served.
    virtual bool Send(Packet packet) = 0;
    virtual void Close(DisconnectCause cause) = 0;
    /// Since the client last showed that it receives.
    virtual double SilentSeconds() const { return 0; }
};

/// Speaks the wire format over a link.
std::unique_ptr<RelayTransport> MakeRelayTransport(std::unique_ptr<ClientLink> link);

} // namespace kelmar::services
