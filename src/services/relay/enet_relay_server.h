#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/relay/relay_limits.h"

namespace kelmar {
class Clock;
class RelayTokens;
} // namespace kelmar

namespace kelmar::services {

/// Serves the relay on a UDP port, on a thread of its own, for as long as it lives.
class EnetRelayServer {
public:
    /// `address` is an IPv4 address or a host name; port 0 takes any free one. The clock and the tokens must outlive
    /// the server. A `FatalError` when it cannot listen there.
    EnetRelayServer(const Clock& clock, RelayTokens& tokens, const std::string& address, uint16_t port,
                    const RelayLimits& limits = {});
    /// Tells every client that the server stops.
    ~EnetRelayServer();

    uint16_t Port() const;

private:
    class Host;

    std::unique_ptr<Host> host;
};

} // namespace kelmar::services
