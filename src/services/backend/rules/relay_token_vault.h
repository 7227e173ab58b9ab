#pragma once

#include <deque>
#include <mutex>

#include "platform/backend/relay_tokens.h"
#include "platform/core/clock.h"

namespace kelmar::services {

/// The relay tokens that are out, in memory. Any thread.
class RelayTokenVault final : public RelayTokens {
public:
    explicit RelayTokenVault(const Clock& clock) : clock(clock) {}

    /// A player holds only a few at a time: one more ends its oldest.
    std::string Issue(const PlayerIds& player);
    void Revoke(const PlayerIds& player);
    std::optional<PlayerIds> Redeem(std::string_view token) override;

private:
    struct Entry {
        std::string digest;
        PlayerIds player;
        double expires = 0;
    };

    void DropExpired();

    const Clock& clock;
    std::mutex mutex;
    /// The oldest first.
    std::deque<Entry> entries;
};

} // namespace kelmar::services
