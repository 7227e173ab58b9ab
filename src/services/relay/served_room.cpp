/*
 * Decides what a member of a room may do, changes the room's state and queues the resulting
 * notices in the members' outgoing batches. Admit and Remove keep the member map, the player list
 * and the connection's own room and actor in step. Objects and history go together: an
 * instantiation is remembered before its object is listed, and removing an object drops its
 * messages as well. A request that goes beyond a limit only sets the sender's dropCause here; the
 * connection is not closed by this code.
 */
#include "services/relay/served_room.h"

#include <algorithm>

namespace kelmar::services {
namespace {

bool Lists(const std::vector<std::string>& list, std::string_view entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

} // namespace

bool AreAcceptable(const Properties& properties, const RelayLimits& limits) {
    // There is no size when the properties can't be encoded at all, for instance because a key is
    // too long, and that counts as unacceptable.
    const std::optional<size_t> size = EncodedSize(properties);
    return size && *size <= limits.propertyBytes &&
           std::ranges::all_of(properties, [](const auto& property) { return IsSound(property.second); });
}

ServedRoom::ServedRoom(Realm roomRealm, std::string name, RoomOptions options, const RelayLimits& relayLimits)
    : limits(relayLimits), realm(std::move(roomRealm)), room{std::move(options), std::move(name)} {
    // Zero, a negative number and one above the relay's limit all become that limit: with
    // playersPerRoom at 20, both 0 and 50 turn into 20, while 4 stays 4.
    if (room.maxPlayers <= 0 || room.maxPlayers > limits.playersPerRoom) room.maxPlayers = limits.playersPerRoom;
}

bool ServedRoom::IsListedWith(const Properties& wanted) const {
    // Asking for a key that is not among lobbyKeys rules the room out, even if the property itself
    // would match.
    const auto isListed = [this](const auto& property) { return Lists(room.lobbyKeys, property.first); };
    return room.isVisible && std::ranges::all_of(wanted, isListed) && room.properties.Includes(wanted);
}

std::optional<JoinError> ServedRoom::Refusal(const Connection& client) const {
    if (!room.isOpen) return JoinError::RoomClosed;
    // A newcomer is sent the whole history, so one that has grown beyond its limit closes the room
    // to everybody, expected users included.
    if (room.PlayerCount() >= room.maxPlayers || history.Bytes() > limits.bufferedBytesPerRoom)
        return JoinError::RoomFull;

    // Expected users who are not here yet hold a place each. With maxPlayers at 4, two members and
    // two absent expected users make 2 + 2 = 4, which refuses a stranger, while a client on the
    // list is let in at once.
    int placesTaken = room.PlayerCount();
    for (const std::string& user : room.expectedUsers) {
        if (client.HasId(user)) return std::nullopt;
        // Adds 1 only for a user who is not a member, since PlayerCount already includes the
        // members.
        placesTaken += std::ranges::none_of(members, [&](const auto& member) { return member.second->HasId(user); });
    }
    if (placesTaken >= room.maxPlayers) return JoinError::RoomFull;
    return std::nullopt;
}

void ServedRoom::Admit(Connection& client, std::string nickname) {
    client.room = this;
    // Numbers go up from 1 and are not given out again in this room, so one left in an old message
    // can't come to mean a later player.
    client.actor = ++lastActor;
    if (members.empty()) room.masterActor = client.actor;
    room.players.push_back({client.actor, std::move(nickname), room.publishUserIds ? client.ids->playerTitleId : ""});
    // Sent before the newcomer is put into members, so only the others get it. The newcomer finds
    // itself in the player list of Joined instead.
    Broadcast(notice::PlayerEntered{room.players.back()});
    members[client.actor] = &client;

    // The order matters: the room and the scene come before the replayed messages, so that
    // instantiations and calls reach a client that already knows where it is.
    client.Tell(notice::Joined{room, client.actor});
    if (scene) client.Tell(notice::SceneChanged{*scene});
    history.Replay(client.outgoing);
}

void ServedRoom::Remove(Connection& client) {
    const int actor = std::exchange(client.actor, NO_ACTOR);
    client.room = nullptr;
    members.erase(actor);
    std::erase_if(room.players, [actor](const RoomPlayer& player) { return player.actorNumber == actor; });
    // Heir needs at least one member, so an emptied room stops here and keeps its last state.
    if (members.empty()) return;

    // Calls that the leaver made on objects of others stay in the history. No Destroyed notices go
    // out for its own objects; the others get only PlayerLeft.
    for (const ViewId view : ObjectsOf(actor)) RemoveObject(view);
    notice::PlayerLeft left{actor};
    // The leaver is already out of members, so the heir is somebody who is still here.
    if (actor == room.masterActor) left.newMaster = room.masterActor = Heir();
    Broadcast(left);
}

void ServedRoom::PassOnSilentMaster() {
    const auto master = members.find(room.masterActor);
    if (master == members.end() || !IsSilent(*master->second)) return;
    const int heir = Heir();
    // When everybody is silent, Heir falls back on the first member. If that is the master itself,
    // nothing changes and nobody is told.
    if (heir == room.masterActor) return;
    room.masterActor = heir;
    Broadcast(notice::MasterChanged{heir});
}

// The map is ordered by actor number, so the earliest to join among those still heard from is
// chosen: with 2 silent and 3 and 5 heard, it is 3.
int ServedRoom::Heir() const {
    const auto heard = std::ranges::find_if(members, [this](const auto& member) { return !IsSilent(*member.second); });
    return (heard == members.end() ? members.begin() : heard)->first;
}

bool ServedRoom::IsSilent(const Connection& client) const {
    return client.link->SilentSeconds() > limits.masterSilenceSeconds;
}

void ServedRoom::Serve(Connection& sender, const request::SetRoomOpen& request) {
    if (!IsMaster(sender)) return;
    room.isOpen = request.isOpen;
    Broadcast(notice::RoomOpenChanged{room.isOpen});
}

// Goes through only while the room still has the expected values, so a request built on outdated
// ones is ignored. Change has to be the last condition, because it already alters the properties
// or marks the sender for dropping.
void ServedRoom::Serve(Connection& sender, const request::SetRoomProperties& request) {
    if (IsMaster(sender) && room.properties.Includes(request.expected) &&
        Change(room.properties, request.changes, sender))
        Broadcast(notice::RoomPropertiesChanged{request.changes});
}

void ServedRoom::Serve(Connection& sender, const request::SetPlayerProperties& request) {
    // The result is used unchecked: it relies on Admit having listed the sender in room.players
    // and on Remove not having run yet.
    Properties& properties = room.FindPlayer(sender.actor)->properties;
    if (properties.Includes(request.expected) && Change(properties, request.changes, sender))
        Broadcast(notice::PlayerPropertiesChanged{sender.actor, request.changes});
}

void ServedRoom::Serve(Connection& sender, const request::SetExpectedUsers& request) {
    if (request.expected && *request.expected != room.expectedUsers) return;
    if (!IsMaster(sender)) {
        // Anyone but the master may only send the list without itself, in the same order: with A,
        // B and C expected, B may ask for A and C and nothing else.
        std::vector<std::string> others = room.expectedUsers;
        std::erase_if(others, [&sender](const std::string& user) { return sender.HasId(user); });
        if (request.users != others) return;
    }
    room.expectedUsers = request.users;
    const notice::ExpectedUsersChanged changed{room.expectedUsers};
    if (request.broadcast)
        Broadcast(changed);
    else
        sender.Tell(changed);
}

void ServedRoom::Serve(Connection& sender, const request::SetMaster& request) {
    if (!IsMaster(sender)) return;
    if (members.contains(request.actor)) {
        room.masterActor = request.actor;
        Broadcast(notice::MasterChanged{room.masterActor});
    } else {
        // The heir has just left, and the sender has already stepped down.
        sender.Tell(notice::MasterChanged{room.masterActor});
    }
}

void ServedRoom::Serve(Connection& sender, const request::AskMaster&) {
    sender.Tell(notice::MasterIs{room.masterActor});
}

void ServedRoom::Serve(Connection& sender, const request::LoadScene& request) {
    // Until the first scene is loaded the optional is empty and equals no index, so even index 0
    // is announced then.
    if (!IsMaster(sender) || scene == request.buildIndex) return;
    scene = request.buildIndex;
    Broadcast(notice::SceneChanged{*scene}, &sender);
}

void ServedRoom::Serve(Connection& sender, const request::Instantiate& request) {
    const NetworkObject& object = request.object;
    // A view carries the actor number of its maker, so members can't claim each other's views, and
    // one already in use is not replaced.
    if (object.view.creator != sender.actor || objects.contains(object.view)) return;
    if (object.isRoomObject && !IsMaster(sender)) {
        // Made while the sender still took itself for the master, which another has become meanwhile.
        sender.Tell(notice::Destroyed{object.view});
        return;
    }

    // A room object is measured against all objects in the room, a player's against those the
    // sender owns. With objectsPerPlayer at 100, the 100th still passes (99 >= 100 is false) and
    // the 101st gets the sender dropped.
    const bool tooMany = object.isRoomObject ? std::ssize(objects) >= limits.objectsPerRoom
                                             : std::ssize(ObjectsOf(sender.actor)) >= limits.objectsPerPlayer;
    const RelayNotice instantiated = notice::Instantiated{object};
    if (tooMany) {
        sender.dropCause = DisconnectCause::BadInput;
    } else if (Remember(sender, object.view, instantiated)) {
        // Without an owner, a room object stays when its maker leaves, and whoever is master
        // controls it. Listing comes after Remember, so a live object can be replayed to
        // newcomers.
        objects[object.view] = {object.isRoomObject ? NO_ACTOR : sender.actor, object.anyoneMayRemove};
        Broadcast(instantiated, &sender);
    }
}

void ServedRoom::Serve(Connection& sender, const request::Destroy& request) {
    const auto found = objects.find(request.view);
    // When two members remove the same object, the second request finds nothing and is ignored.
    if (found == objects.end() || !(found->second.anyoneMayRemove || Controls(sender, request.view))) return;
    RemoveObject(request.view);
    Broadcast(notice::Destroyed{request.view}, &sender);
}

void ServedRoom::Serve(Connection& sender, const request::Call& request) {
    // A call that arrives after its object was removed must not enter the history, where no later
    // removal of that object would clear it.
    if (!MayExist(request.call.view)) return;
    const RelayNotice called = notice::Called{Stamp(sender), request.call};
    // Kept before it is sent, so a buffered call beyond the sender's allowance reaches nobody.
    if (IsBuffered(request.target) && !Remember(sender, request.call.view, called)) return;
    // The master may be the sender, who then gets its own call back. The lookup relies on
    // masterActor naming a present member, which Admit, Remove and SetMaster see to.
    if (request.target == To::Master)
        members.at(room.masterActor)->Tell(called);
    else
        Broadcast(called, IsViaServer(request.target) ? nullptr : &sender);
}

void ServedRoom::Serve(Connection& sender, const request::Stream& request) {
    if (Controls(sender, request.record.view)) Broadcast(notice::Streamed{Stamp(sender), request.record}, &sender);
}

bool ServedRoom::Controls(const Connection& client, ViewId view) const {
    if (view.creator == ViewId::SCENE) return IsMaster(client);
    const auto found = objects.find(view);
    if (found == objects.end()) return false;
    // What belongs to the room follows the master's part, so control passes on without a change to
    // the objects. Being master gives no control over a player's own object.
    return found->second.owner == NO_ACTOR ? IsMaster(client) : found->second.owner == client.actor;
}

// The views are copied out, so Remove can erase from objects while going through them.
std::vector<ViewId> ServedRoom::ObjectsOf(int actor) const {
    std::vector<ViewId> owned;
    for (const auto& [view, object] : objects)
        if (object.owner == actor) owned.push_back(view);
    return owned;
}

void ServedRoom::RemoveObject(ViewId view) {
    objects.erase(view);
    history.Remove(view);
}

bool ServedRoom::Change(Properties& properties, const Properties& changes, Connection& sender) const {
    // Tried on a copy, so refused changes leave the properties as they were. The limit applies to
    // the merged result: even a small change is refused when it takes the whole over
    // propertyBytes.
    Properties changed = properties;
    changed.Apply(changes);
    if (!AreAcceptable(changed, limits)) {
        sender.dropCause = DisconnectCause::BadInput;
        return false;
    }
    properties = std::move(changed);
    return true;
}

bool ServedRoom::Remember(Connection& sender, ViewId view, const RelayNotice& notice) {
    const std::optional<Packet> message = Encode(notice);
    // A notice that can't be encoded is treated like one beyond the allowance.
    if (!message || history.BytesFrom(sender.actor) + message->bytes.size() > limits.bufferedBytesPerPlayer) {
        sender.dropCause = DisconnectCause::BadInput;
        return false;
    }
    history.Add(view, sender.actor, *message);
    return true;
}

void ServedRoom::Broadcast(const RelayNotice& notice, const Connection* except) {
    // Encoded once, however many members get it. A notice that can't be encoded goes to nobody.
    const std::optional<Packet> message = Encode(notice);
    if (!message) return;
    for (const auto& [actor, member] : members)
        if (member != except) member->outgoing.Add(*message);
}

} // namespace kelmar::services
