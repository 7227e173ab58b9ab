#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelmar {

struct PlayerIds {
    std::string backendId;
    /// The relay's user id.
    std::string playerTitleId;
};

/// Where the relay server learns who a connecting client is. The client got its token from `Backend::GetRelayToken`.
class RelayTokens {
public:
    /// No token is longer.
    static constexpr size_t MAX_TOKEN_BYTES = 64;

    virtual ~RelayTokens() = default;

    /// Uses the token up. Nothing for one that is unknown, expired or already used.
    /// Safe on any input and from any thread, and never waits for the disk.
    virtual std::optional<PlayerIds> Redeem(std::string_view token) = 0;
};

} // namespace kelmar
