#pragma once

#include "platform/backend/relay_tokens.h"
#include "services/relay/links.h"

namespace kelmar::services {

class ServedRoom;

/// A region and an application version: the players who can meet.
using Realm = std::pair<std::string, std::string>;

/// What the relay knows of one client.
struct Connection {
    std::unique_ptr<ServerLink> link;
    uint32_t address = 0;
    double openedAt = 0;
    /// Bytes that it may still send at once, as of `allowanceTime`.
    double allowance = 0;
    double allowanceTime = 0;
    PacketBatch outgoing;
    /// Once set, nothing more that it sends counts, and the relay closes it.
    std::optional<DisconnectCause> dropCause;

    /// Set once it has proved who it is.
    std::optional<PlayerIds> ids;
    Realm realm;
    int toldPlayersOnline = 0;

    ServedRoom* room = nullptr;
    int actor = NO_ACTOR;

    bool HasId(std::string_view id) const { return id == ids->backendId || id == ids->playerTitleId; }

    void Tell(const RelayNotice& notice) {
        if (const std::optional<Packet> message = Encode(notice)) outgoing.Add(*message);
    }
};

} // namespace kelmar::services
