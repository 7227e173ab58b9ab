#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/relay/relay_transport.h"

namespace kelmar {
class Clock;
class RelayTokens;
} // namespace kelmar

namespace kelmar::services {

/// To a relay of its own inside this process, with no port and no thread. The arguments must outlive the transport.
std::unique_ptr<RelayTransport> MakeEmbeddedRelayTransport(const Clock& clock, RelayTokens& tokens);

/// To a `kelmar-server`, by IPv4. A connection is kept alive by a thread of its own, whatever the frame does.
std::unique_ptr<RelayTransport> MakeEnetRelayTransport(std::string host, uint16_t port);

} // namespace kelmar::services
