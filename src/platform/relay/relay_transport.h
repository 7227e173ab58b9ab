#pragma once

#include "platform/relay/messages.h"
#include "platform/relay/relay_traffic.h"

namespace kelmar {

/// The client's way to a relay. No call blocks.
class RelayTransport {
public:
    virtual ~RelayTransport() = default;

    /// Starts a new connection. Its failure or loss arrives as a `notice::Disconnected`.
    virtual void Open() = 0;
    /// What was sent still goes out; nothing more is received.
    virtual void Close() = 0;
    /// Queues until `Flush`. A request that is too large is refused with a log line.
    virtual bool Send(const RelayRequest& request) = 0;
    virtual void Flush() = 0;
    virtual std::optional<RelayNotice> Receive() = 0;
    virtual RelayTraffic Traffic() const = 0;
    /// Since the relay was last heard from; 0 where it cannot fall silent.
    virtual double SilentSeconds() const { return 0; }
};

} // namespace kelmar
