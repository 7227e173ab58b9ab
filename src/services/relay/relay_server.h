#pragma once

#include <list>
#include <map>

#include "services/relay/served_room.h"

namespace kelmar {
class Clock;
}

namespace kelmar::services {

/// The relay's rules, whatever carries the packets: who is let in, and the way into rooms. One thread only.
class RelayServer {
public:
    /// Never used twice. A call that names a connection that has ended does nothing.
    using ConnectionId = uint64_t;

    RelayServer(const Clock& timeSource, RelayTokens& tokenIssuer, const RelayLimits& relayLimits = {});
    /// Closes every connection.
    ~RelayServer();

    /// `address` only serves to count the connections from one place.
    ConnectionId Accept(std::unique_ptr<ServerLink> link, uint32_t address);
    /// Safe on any bytes.
    void Receive(ConnectionId id, std::string_view packet);
    /// The client has closed the connection, or is lost.
    void Closed(ConnectionId id);
    /// Sends what has been queued for the clients. Call it after a round of the above, and a few times a second.
    void Update();

private:
    bool Spend(Connection& client, size_t bytes) const;
    void Serve(Connection& client, const RelayRequest& request);
    void Serve(Connection& client, const request::Hello& request);
    void Serve(Connection& client, const request::CreateRoom& request);
    void Serve(Connection& client, const request::JoinRoom& request);
    void Serve(Connection& client, const request::JoinRandomRoom& request);
    void Serve(Connection& client, const request::LeaveRoom& request);
    void Serve(Connection& client, const request::FindFriends& request);

    ServedRoom* FindRoom(const Realm& realm, std::string_view name);
    void Leave(Connection& client);
    void Release(Connection& client);
    void CloseDropped();
    void DoChores();

    const Clock& clock;
    RelayTokens& tokens;
    RelayLimits limits;
    ConnectionId lastId = 0;
    double nextChores = 0;
    std::map<ConnectionId, Connection> connections;
    /// Those who have said who they are.
    std::map<std::string, Connection*, std::less<>> byUserId;
    std::map<Realm, int> playersOnline;
    /// The oldest first.
    std::list<ServedRoom> rooms;
};

} // namespace kelmar::services
