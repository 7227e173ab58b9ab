#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/backend_requests.h"
#include "platform/backend/relay_tokens.h"
#include "services/backend/store/database.h"

namespace kelmar::services {

struct BackendTables;
class Outbox;
class RelayTokenVault;

/// Ends a request with a `BackendError`, and undoes its transaction.
class Refusal : public std::runtime_error {
public:
    Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    int code;
};

struct Account {
    /// The key of its rows, which never leaves the server.
    int64_t row = 0;
    PlayerIds ids;
};

/// One request of a signed-in player, inside its transaction.
struct Call {
    Database& database;
    const BackendTables& tables;
    const Outbox& outbox;
    RelayTokenVault& relayTokens;
    Account player;
    int64_t utcSeconds = 0;
    /// Lines for the log once the change is committed, which may yet fail.
    std::vector<std::string>* news = nullptr;
};

/// The arguments of a request or a function; a `Refusal` when they are of the wrong types.
template <class Arguments>
Arguments ReadArguments(const Json& json) {
    try {
        return FromJson<Arguments>(json);
    } catch (const RecordError& error) {
        throw Refusal(BackendError::INVALID_PARAMETERS, error.what());
    }
}

} // namespace kelmar::services
