#pragma once

#include <map>

#include "services/relay/connection.h"
#include "services/relay/relay_limits.h"
#include "services/relay/room_history.h"

namespace kelmar::services {

/// The rules of one room. A request that its sender has no right to is ignored; one that goes beyond a limit gets its
/// sender dropped.
class ServedRoom {
public:
    ServedRoom(Realm roomRealm, std::string name, RoomOptions options, const RelayLimits& relayLimits);

    const Realm& GetRealm() const { return realm; }
    const std::string& Name() const { return room.name; }
    bool IsEmpty() const { return members.empty(); }

    bool IsListedWith(const Properties& wanted) const;
    /// Nothing when the client may join.
    std::optional<JoinError> Refusal(const Connection& client) const;
    /// The connection must stay where it is until it has left.
    void Admit(Connection& client, std::string nickname);
    void Remove(Connection& client);
    /// Gives the master's part to another when the master has been silent too long.
    void PassOnSilentMaster();

    void Serve(Connection& sender, const request::SetRoomOpen& request);
    void Serve(Connection& sender, const request::SetRoomProperties& request);
    void Serve(Connection& sender, const request::SetPlayerProperties& request);
    void Serve(Connection& sender, const request::SetExpectedUsers& request);
    void Serve(Connection& sender, const request::SetMaster& request);
    void Serve(Connection& sender, const request::AskMaster& request);
    void Serve(Connection& sender, const request::LoadScene& request);
    void Serve(Connection& sender, const request::Instantiate& request);
    void Serve(Connection& sender, const request::Destroy& request);
    void Serve(Connection& sender, const request::Call& request);
    void Serve(Connection& sender, const request::Stream& request);

private:
    struct LiveObject {
        /// `NO_ACTOR` for the room's.
        int owner = NO_ACTOR;
        bool anyoneMayRemove = false;
    };

    bool IsMaster(const Connection& client) const { return client.actor == room.masterActor; }
    bool IsSilent(const Connection& client) const;
    /// The first member who is still heard from, or else the first.
    int Heir() const;
    MessageInfo Stamp(const Connection& sender) const { return {sender.actor, IsMaster(sender)}; }
    /// A scene's views are known only to the clients, so any of them may exist.
    bool MayExist(ViewId view) const { return view.creator == ViewId::SCENE || objects.contains(view); }
    bool Controls(const Connection& client, ViewId view) const;
    std::vector<ViewId> ObjectsOf(int actor) const;
    void RemoveObject(ViewId view);
    bool Change(Properties& properties, const Properties& changes, Connection& sender) const;
    /// False when that was more than the sender may keep here.
    bool Remember(Connection& sender, ViewId view, const RelayNotice& notice);
    void Broadcast(const RelayNotice& notice, const Connection* except = nullptr);

    const RelayLimits& limits;
    Realm realm;
    Room room;
    std::map<int, Connection*> members;
    int lastActor = 0;
    std::optional<int> scene;
    std::map<ViewId, LiveObject> objects;
    RoomHistory history;
};

/// All are sound, and they take no more than a room or a player may hold.
bool AreAcceptable(const Properties& properties, const RelayLimits& limits);

} // namespace kelmar::services
