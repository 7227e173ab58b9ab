#pragma once

#include <string>

#include "platform/backend/relay_tokens.h"

namespace kelmar {

/// Lets anyone into the relay who shows a token, as the player the token names, for peers that no backend knows.
class OpenDoor final : public RelayTokens {
public:
    std::optional<PlayerIds> Redeem(std::string_view token) override {
        return PlayerIds{"backend-" + std::string(token), std::string(token)};
    }
};

} // namespace kelmar
