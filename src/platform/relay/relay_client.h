#pragma once

#include <deque>
#include <memory>

#include "platform/core/event.h"
#include "platform/relay/network_view.h"
#include "platform/relay/relay_traffic.h"

namespace kelmar {

class Backend;
class RelayTransport;
class SceneLoad;
class ViewRegistry;
struct NetworkObject;

/// Asks for a token that admits this player; answers later, with nothing when there is none to be had.
using RelayTokenSource = std::function<void(std::function<void(std::optional<std::string> token)> answer)>;
RelayTokenSource TokensFrom(Backend& backend);

/// The game's client of the relay. No operation waits, and one that the state does not allow does nothing and returns
/// false. The events are raised in `Phase::Callbacks`, in the room's order, and never inside the call that caused them.
class RelayClient : public Referable {
public:
    /// Players of different application versions, like those of different regions, never meet.
    RelayClient(World& world, std::unique_ptr<RelayTransport> transport, RelayTokenSource tokens,
                std::string appVersion);
    ~RelayClient();

    // The connection.

    /// `userId` is the signed-in player's title-player id. Answered by `connected` or `disconnected`.
    bool Connect(std::string region, std::string userId);
    /// Leaves the room too. What was sent before still goes out.
    void Disconnect();
    /// From `Connect` until the connection ends, so also while it is being made.
    bool IsConnected() const { return state != State::Disconnected; }
    const std::string& AppVersion() const { return appVersion; }
    /// In this region and version, as of a second ago; 0 before `connected`.
    int PlayersOnline() const { return playersOnline; }
    RelayTraffic Traffic() const;
    /// Answered by `friendsFound`.
    bool FindFriends(std::vector<std::string> userIds);

    /// Goes with the next join.
    std::string nickname;
    /// Times a second that what is queued goes out, and that streams are written.
    int sendRate = 20;
    int serializationRate = 10;
    /// Load the scene that the master loads through `LoadScene`.
    bool synchronizeScenes = false;

    // Into a room and out. A join that is asked for while connecting waits for the connection.

    bool CreateRoom(std::string name, RoomOptions options);
    bool JoinRoom(std::string name);
    /// The oldest open, visible room with a free place whose lobby properties include `wanted`.
    bool JoinRandomRoom(Properties wanted);
    /// Also gives up a join that is under way. Instantiated objects are destroyed, and nothing more is delivered.
    bool LeaveRoom();

    // The room.

    bool InRoom() const { return room.has_value(); }
    /// Null outside a room. Not to be kept beyond the frame, nor used after leaving.
    const Room* CurrentRoom() const { return room ? &*room : nullptr; }
    /// `NO_ACTOR` outside a room.
    int LocalActor() const { return localActor; }
    /// Not after a stall of this peer or its line, until the relay has said who the master is now.
    bool IsMasterClient() const { return room && room->masterActor == localActor && masterQuestions == 0; }
    /// Master only, and this peer stops being the master at once. There are never two masters, and a new one has got
    /// all that the one before it sent by the time of `masterChanged`.
    bool SetMasterClient(int actorNumber);

    // These four show in `CurrentRoom` when the relay has taken them. With `expected`, it takes them only while the
    // present values are those.

    /// Master only.
    bool SetRoomOpen(bool isOpen);
    /// Master only.
    bool SetRoomProperties(Properties changes, Properties expected = {});
    /// The local player's. Reported to everyone, this peer included, even when nothing differs.
    bool SetPlayerProperties(Properties changes, Properties expected = {});
    /// Anyone but the master can only give up its own place. Without `broadcast` only this peer is told.
    bool SetExpectedUsers(std::vector<std::string> users, std::optional<std::vector<std::string>> expected = {},
                          bool broadcast = true);

    /// Master only. Loads the scene here and on every peer, also on those that join later; nothing when it is the
    /// room's scene already. Each peer's messages are held until its new scene's objects exist.
    bool LoadScene(int buildIndex);

    // Networked objects. The template's root carries a `NetworkView`. Empty when refused.

    /// Owned by this peer, and removed when it leaves.
    Ref<Object> Instantiate(std::string path, Vec3 position, Quat rotation, RelayValues data = {});
    /// Master only. Owned by whoever is the master.
    Ref<Object> InstantiateRoomObject(std::string path, Vec3 position, Quat rotation, RelayValues data = {});
    /// Removes an instantiated object on every peer, with its buffered calls. Ignored unless it is owned locally or
    /// its view says `anyoneMayRemove`. Its owner destroying it in the ordinary way has the same effect.
    void Destroy(const Object& object);

    Event<> connected;
    /// After `Disconnect` too, in a later frame.
    Event<DisconnectCause> disconnected;
    Event<const std::vector<FriendPresence>&> friendsFound;
    /// Just before `joinedRoom`.
    Event<> createdRoom;
    Event<> joinedRoom;
    Event<> leftRoom;
    Event<JoinError> createRoomFailed;
    Event<JoinError> joinRoomFailed;
    Event<JoinError> joinRandomFailed;
    Event<const RoomPlayer&> playerEntered;
    /// The room no longer lists the player and has its new master, whose `masterChanged` follows.
    Event<const RoomPlayer&> playerLeft;
    /// With the new master's actor number; also with this peer's own when, after a stall, the relay has said that it
    /// is still the master, since it has left undone meanwhile what a master does.
    Event<int> masterChanged;
    /// Both with what was set.
    Event<const Properties&> roomPropertiesChanged;
    Event<const RoomPlayer&, const Properties&> playerPropertiesChanged;
    /// The room's scene has begun to load on this peer; with its build index.
    Event<int> roomSceneLoading;

private:
    friend class NetworkView;
    class Inbox;
    struct Join;
    struct Login;

    enum class State { Disconnected, Connecting, Ready };

    struct Deferred {
        uint64_t afterFrame;
        Action raise;
    };

    void OnToken(std::optional<std::string> token);
    void EndConnection();
    bool StartJoin(Join wanted);
    void SendJoin();
    void ClearRoom();
    bool BeginSceneLoad(int buildIndex);
    void DoubtMastership();
    void Defer(Action raise);
    void Deliver();
    void SendQueued();
    void SendStreams();
    Ref<Object> Create(NetworkObject description);
    bool IsInstantiated(const NetworkView& view) const;
    MessageInfo OwnStamp() const { return {localActor, IsMasterClient()}; }
    void SendCall(NetworkView& view, uint32_t callId, To target, RelayValues arguments);
    void Forget(NetworkView& view);

    World& world;
    std::unique_ptr<RelayTransport> transport;
    RelayTokenSource tokens;
    std::string appVersion;
    std::unique_ptr<ViewRegistry> views;

    State state = State::Disconnected;
    /// While connecting.
    std::unique_ptr<Login> login;
    /// From asking for a room until the answer.
    std::unique_ptr<Join> join;
    /// Until the relay has confirmed these, what arrives belongs to a room that was left.
    int unconfirmedLeaves = 0;
    int playersOnline = 0;
    std::deque<Deferred> deferred;
    double nextSend = 0;
    double nextSerialization = 0;

    std::optional<Room> room;
    int localActor = NO_ACTOR;
    /// Asked after a stall, and not yet answered.
    int masterQuestions = 0;
    double lastDelivery = 0;
    int lastSerial = 0;
    std::optional<int> roomScene;
    Ref<SceneLoad> sceneLoad;
    /// Something was instantiated or loaded that may not have had its first frame.
    bool hasNewObjects = false;
};

} // namespace kelmar
