#pragma once

#include <deque>
#include <map>

#include "platform/core/random.h"
#include "services/backend/backend_service.h"
#include "services/relay/relay_server.h"
#include "support/party.h"
#include "support/party/party_pipe.h"
#include "support/temp_folder.h"

namespace kelmar {

/// The real relay and backend, and the slow, lossy way between them and the players.
class PartyNetwork {
public:
    explicit PartyNetwork(const PartyOptions& partyOptions);

    double Now() const { return clock.Now(); }
    void FromPlayer(int player, PartyMessage message);
    /// Moves on by a frame, and hands over what reaches the players in it.
    void Step(const std::function<void(int player, const PartyMessage&)>& deliver);

private:
    class RelayEnd;
    /// A player and one of its channels.
    using Line = std::pair<int, int>;

    struct Parcel {
        double due = 0;
        int player = 0;
        PartyMessage message;
    };
    struct Hold {
        double since = 0;
        double until = 0;
    };
    struct Held {
        std::deque<Parcel>* way = nullptr;
        int player = 0;
        PartyMessage message;
    };

    /// Since the player was last heard from on that line.
    double SilentSeconds(Line line) const;

    void Carry(std::deque<Parcel>& way, int player, PartyMessage message);
    std::optional<Parcel> TakeDue(std::deque<Parcel>& way) const;
    void Serve(int player, const PartyMessage& message);

    const PartyOptions& options;
    VirtualClock clock;
    RandomGenerator random{1};
    std::deque<Parcel> toServers;
    std::deque<Parcel> toPlayers;
    /// The ends of cut connections.
    std::deque<Parcel> timeouts;
    /// With when they were cut.
    std::map<Line, double> cut;
    /// By player.
    std::map<int, Hold> holds;
    /// What waits for the end of a hold, in the order sent.
    std::deque<Held> held;
    std::map<Line, services::RelayServer::ConnectionId> connections;

    TempFolder folder;
    services::BackendService backend;
    services::RelayServer relay;
};

} // namespace kelmar
