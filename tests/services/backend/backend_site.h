#pragma once

#include <list>

#include <gtest/gtest.h>

#include "services/backend/backend_service.h"
#include "services/backend/transport/https_backend_server.h"
#include "services/backend/transports.h"
#include "support/backend_player.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace kelmar::services {

/// A market of four things, so that no test hangs on the designers' prices.
BackendTables SmallTables();

enum class Way { Embedded, Served };

/// A backend on a virtual clock, and players who reach it one of the two ways.
class BackendSite {
public:
    static constexpr const char* TITLE_ID = "site";

    explicit BackendSite(Way way);

    std::unique_ptr<BackendTransport> NewTransport();
    /// Not signed in.
    BackendPlayer& Stranger();
    /// Signed in from a device of its own, and with that display name.
    BackendPlayer& Guest(const std::string& name);
    /// The answer to bytes that no client would send.
    BackendTransport::Answer Raw(std::string request);

    TestWorld test;
    TempFolder folder;
    TempFolder clientFolder;
    BackendService service;
    std::optional<HttpsBackendServer> server;

private:
    std::list<BackendPlayer> players;
};

/// Every case of this suite runs both ways.
class BackendCase : public testing::TestWithParam<Way>, public BackendSite {
public:
    BackendCase() : BackendSite(GetParam()) {}
};

/// The "messageValue" of a function's result, or the error's code below 0.
int CodeOf(const BackendPlayer::Outcome& outcome);
/// The object that a result carries as a text under `key`.
Json Unpacked(const BackendPlayer::Outcome& outcome, std::string_view key);

inline Json TradeOf(const char* item, Json quantity) {
    return Json::Object({{"ItemId", item}, {"Quantity", std::move(quantity)}});
}

inline Json FriendOf(const BackendPlayer& other) {
    return Json::Object({{"FriendBackendId", other.backendId}});
}

void Befriend(BackendPlayer& one, BackendPlayer& other);

} // namespace kelmar::services
