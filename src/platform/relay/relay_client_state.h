#pragma once

#include "platform/relay/relay_client.h"
#include "platform/relay/relay_transport.h"
#include "platform/relay/view_registry.h"

// Shared by the files that make up `RelayClient`.

namespace kelmar {

/// Referable, so that the token for an attempt that was given up finds nobody.
struct RelayClient::Login : Referable {
    request::Hello hello;
    double giveUpAt = 0;
};

struct RelayClient::Join {
    std::variant<request::CreateRoom, request::JoinRoom, request::JoinRandomRoom> request;
    bool sent = false;
};

} // namespace kelmar
