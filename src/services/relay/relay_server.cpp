/*
 * Keeps the relay's connections, players and rooms, and decides what each request may do.
 * `Receive` checks a client's allowance, decodes the packet and serves its requests in turn;
 * answers gather in each connection's outgoing batch until `Update` sends them. A client that
 * breaks a rule is only marked with a `dropCause`, and `Update` closes it later, so no connection
 * vanishes while a request is being served. Nothing here locks, so all calls must come from one
 * thread at a time.
 */
#include "services/relay/relay_server.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace kelmar::services {
namespace {

constexpr double CHORE_SECONDS = 1;

// The requests that put their sender into a room, and that are refused from a client who is in one
// already.
template <class Request>
constexpr bool IS_JOIN = std::is_same_v<Request, request::CreateRoom> || std::is_same_v<Request, request::JoinRoom> ||
                         std::is_same_v<Request, request::JoinRandomRoom>;

// Holds for each request that `ServedRoom` has a `Serve` for, so a new overload there is reached
// without a change to the dispatch here.
template <class Request>
concept RoomRequest = requires(ServedRoom& room, Connection& sender, const Request& request) {
    room.Serve(sender, request);
};

} // namespace

RelayServer::RelayServer(const Clock& timeSource, RelayTokens& tokenIssuer, const RelayLimits& relayLimits)
    : clock(timeSource), tokens(tokenIssuer), limits(relayLimits) {}

RelayServer::~RelayServer() {
    for (auto& [id, client] : connections) client.link->Close(DisconnectCause::ServerStopped);
}

// A refused connection gets an id too, but is never entered in the table, so later calls with that
// id do nothing.
RelayServer::ConnectionId RelayServer::Accept(std::unique_ptr<ServerLink> link, uint32_t address) {
    const ConnectionId id = ++lastId;
    const auto fromThere =
        std::ranges::count_if(connections, [address](const auto& each) { return each.second.address == address; });
    // With the default limits, an address that has 32 connections is refused its 33rd.
    if (std::ssize(connections) >= limits.connections || fromThere >= limits.connectionsPerAddress) {
        link->Close(DisconnectCause::ServerFull);
        return id;
    }
    const double now = clock.Now();
    // Starts with the full burst, so that a client can join a room with a long history at once.
    connections[id] = {.link = std::move(link),
                       .address = address,
                       .openedAt = now,
                       .allowance = limits.burstBytes,
                       .allowanceTime = now};
    return id;
}

void RelayServer::Receive(ConnectionId id, std::string_view packet) {
    const auto found = connections.find(id);
    // A marked client stays in the table until the next `Update`; what it sends meanwhile is
    // ignored.
    if (found == connections.end() || found->second.dropCause) return;
    Connection& client = found->second;

    // The size is paid for before decoding, so a client beyond its allowance costs no further
    // work.
    const auto requests = Spend(client, packet.size()) ? DecodeRequests(packet) : std::nullopt;
    if (!requests) {
        client.dropCause = DisconnectCause::BadInput;
        return;
    }
    for (const RelayRequest& request : *requests) {
        // The difference is what this one request added for its sender. Packets that other
        // players' requests queue for the client are not charged to it here.
        const size_t answered = client.outgoing.TotalBytes();
        Serve(client, request);
        // The answers count too: a join takes a few bytes to ask for, and brings a room's whole history.
        if (!Spend(client, client.outgoing.TotalBytes() - answered)) client.dropCause = DisconnectCause::BadInput;
        if (client.dropCause) break;
    }
}

void RelayServer::Closed(ConnectionId id) {
    const auto found = connections.find(id);
    if (found == connections.end()) return;
    // Before the erasure, because the room and `byUserId` still refer to this connection.
    Release(found->second);
    connections.erase(found);
}

void RelayServer::Update() {
    if (clock.Now() >= nextChores) DoChores();
    // After the chores, which may mark clients themselves, and before the sending, so that a
    // dropped client is sent nothing more. A client whose `Send` fails below is closed in the next
    // update.
    CloseDropped();
    for (auto& [id, client] : connections)
        for (Packet& packet : client.outgoing.Take())
            if (!client.link->Send(std::move(packet))) client.dropCause = DisconnectCause::ConnectionLost;
}

// An allowance that refills with time up to the burst. At 131072 bytes a second, a client with
// 1000 bytes left earns about 13107 in 0.1 s, so a packet of 14000 leaves it about 107, and one of
// 15000 takes it below zero and fails.
bool RelayServer::Spend(Connection& client, size_t bytes) const {
    const double now = clock.Now();
    const double earned = (now - std::exchange(client.allowanceTime, now)) * limits.bytesPerSecond;
    client.allowance = std::min(client.allowance + earned, limits.burstBytes) - static_cast<double>(bytes);
    return client.allowance >= 0;
}

void RelayServer::Serve(Connection& client, const RelayRequest& request) {
    // A connection starts with a greeting, and has only the one.
    if (client.ids.has_value() == std::holds_alternative<request::Hello>(request)) {
        client.dropCause = client.ids ? DisconnectCause::BadInput : DisconnectCause::NotAuthenticated;
        return;
    }
    const auto serve = [&]<class Request>(const Request& chosen) {
        if constexpr (RoomRequest<Request>) {
            // A room request from a client without a room is ignored and does not cost it the
            // connection.
            if (client.room) client.room->Serve(client, chosen);
        } else if (IS_JOIN<Request> && client.room) {
            client.dropCause = DisconnectCause::BadInput;
        } else {
            Serve(client, chosen);
        }
    };
    std::visit(serve, request);
}

void RelayServer::Serve(Connection& client, const request::Hello& request) {
    std::optional<PlayerIds> ids = tokens.Redeem(request.token);
    // A token counts only for the player it was issued to, so the claimed id must match it.
    if (!ids || ids->playerTitleId != request.userId) {
        client.dropCause = DisconnectCause::NotAuthenticated;
        return;
    }
    // The older connection is most likely the remains of a crash, which must not lock the player out.
    if (const auto older = byUserId.find(request.userId); older != byUserId.end()) {
        older->second->dropCause = DisconnectCause::Replaced;
        // Released at once, to free the player's entry and place before the new connection takes
        // them. That also clears the older one's ids, so its later closing does not release again
        // and remove the new entry.
        Release(*older->second);
    }
    client.ids = std::move(ids);
    client.realm = {request.region, request.appVersion};
    byUserId[request.userId] = &client;
    // A realm's first player creates its count, which goes from 0 to 1. The number told is kept so
    // that the chores send only changes.
    client.toldPlayersOnline = ++playersOnline[client.realm];
    client.Tell(notice::Welcome{client.toldPlayersOnline});
}

void RelayServer::Serve(Connection& client, const request::CreateRoom& request) {
    // Bad input is tested first because it ends the connection; the other refusals are answers,
    // after which the client may try again.
    if (request.name.empty() || !AreAcceptable(request.options.properties, limits))
        client.dropCause = DisconnectCause::BadInput;
    else if (FindRoom(client.realm, request.name))
        client.Tell(notice::JoinFailed{JoinError::NameTaken});
    else if (std::ssize(rooms) >= limits.rooms)
        client.Tell(notice::JoinFailed{JoinError::TooManyRooms});
    else
        rooms.emplace_back(client.realm, request.name, request.options, limits).Admit(client, request.nickname);
}

void RelayServer::Serve(Connection& client, const request::JoinRoom& request) {
    ServedRoom* const room = FindRoom(client.realm, request.name);
    // `Admit` is reached only after `Refusal` found nothing against the client.
    if (const std::optional<JoinError> refusal = room ? room->Refusal(client) : JoinError::NoSuchRoom)
        client.Tell(notice::JoinFailed{*refusal});
    else
        room->Admit(client, request.nickname);
}

void RelayServer::Serve(Connection& client, const request::JoinRandomRoom& request) {
    // Takes the first room that fits, in the order of creation, so earlier rooms fill up before
    // later ones.
    const auto match = std::ranges::find_if(rooms, [&](const ServedRoom& room) {
        return room.GetRealm() == client.realm && room.IsListedWith(request.wanted) && !room.Refusal(client);
    });
    if (match == rooms.end())
        client.Tell(notice::JoinFailed{JoinError::NoMatch});
    else
        match->Admit(client, request.nickname);
}

// The answer comes even if the client was in no room.
void RelayServer::Serve(Connection& client, const request::LeaveRoom&) {
    Leave(client);
    client.Tell(notice::Left{});
}

void RelayServer::Serve(Connection& client, const request::FindFriends& request) {
    notice::FriendsFound answer;
    for (const std::string& userId : request.userIds) {
        const auto found = byUserId.find(userId);
        // A friend in another realm counts as offline, and the room is then left empty. There is
        // one answer for each id asked, in the same order.
        const bool online = found != byUserId.end() && found->second->realm == client.realm;
        const ServedRoom* const room = online ? found->second->room : nullptr;
        answer.friends.push_back({userId, online, room ? room->Name() : ""});
    }
    client.Tell(answer);
}

// A name is unique only within its realm, so both are compared.
ServedRoom* RelayServer::FindRoom(const Realm& realm, std::string_view name) {
    const auto found = std::ranges::find_if(
        rooms, [&](const ServedRoom& room) { return room.Name() == name && room.GetRealm() == realm; });
    return found == rooms.end() ? nullptr : &*found;
}

void RelayServer::Leave(Connection& client) {
    ServedRoom* const room = client.room;
    if (!room) return;
    room->Remove(client);
    // An empty room is destroyed here, so a pointer to it must not be used after this call. The
    // comparison is by address, as two realms may use the same name.
    if (room->IsEmpty()) rooms.remove_if([room](const ServedRoom& each) { return &each == room; });
}

// Undoes a greeting: leaves the room and gives up the player's entry and place in the count.
// Without ids it does nothing, so a second call is harmless. The ids go last, since the erasure
// needs them.
void RelayServer::Release(Connection& client) {
    if (!client.ids) return;
    Leave(client);
    byUserId.erase(client.ids->playerTitleId);
    // A realm without players is removed, so versions and regions no longer in use do not pile up.
    if (--playersOnline[client.realm] == 0) playersOnline.erase(client.realm);
    client.ids.reset();
}

void RelayServer::CloseDropped() {
    for (auto each = connections.begin(); each != connections.end();) {
        // Steps on first, because `Closed` erases the current entry. The cause is a copy for the
        // same reason.
        const auto current = each++;
        const std::optional<DisconnectCause> cause = current->second.dropCause;
        if (!cause) continue;
        Log::Warning("relay: dropped connection {}: {}", current->first, EnumName(*cause));
        current->second.link->Close(*cause);
        Closed(current->first);
    }
}

void RelayServer::DoChores() {
    const double now = clock.Now();
    // Counted from now and not from the time due, so a late update does not lead to several rounds
    // in a row.
    nextChores = now + CHORE_SECONDS;
    for (ServedRoom& room : rooms) room.PassOnSilentMaster();
    for (auto& [id, client] : connections) {
        if (client.ids) {
            const int count = playersOnline.at(client.realm);
            // With 5 told and 7 online the client hears 7 once; at the next round both are 7 and
            // nothing is sent.
            if (std::exchange(client.toldPlayersOnline, count) != count) client.Tell(notice::PlayersOnline{count});
        } else if (!client.dropCause && now - client.openedAt > limits.helloSeconds) {
            client.dropCause = DisconnectCause::NotAuthenticated;
        }
    }
}

} // namespace kelmar::services
