#pragma once

#include <optional>
#include <variant>

#include "platform/relay/remote_call.h"

// What a client and the relay say to each other. The game needs none of this.

namespace kelmar {

struct StreamRecord {
    ViewId view;
    /// Which of the view's observed components it is for.
    int observable = 0;
    RelayValues values;
    bool reliable = false;
};

struct NetworkObject {
    ViewId view;
    std::string path;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    RelayValues data;
    bool isRoomObject = false;
    bool anyoneMayRemove = false;
};

struct RemoteCall {
    ViewId view;
    uint32_t id = 0;
    RelayValues arguments;
};

/// From a client to the relay.
namespace request {

struct Hello {
    std::string region;
    std::string appVersion;
    std::string userId;
    std::string token;
};
struct CreateRoom {
    std::string nickname;
    std::string name;
    RoomOptions options;
};
struct JoinRoom {
    std::string nickname;
    std::string name;
};
struct JoinRandomRoom {
    std::string nickname;
    Properties wanted;
};
struct LeaveRoom {};
struct FindFriends {
    std::vector<std::string> userIds;
};
struct SetRoomOpen {
    bool isOpen = true;
};
struct SetRoomProperties {
    Properties changes;
    Properties expected;
};
struct SetPlayerProperties {
    Properties changes;
    Properties expected;
};
struct SetExpectedUsers {
    std::vector<std::string> users;
    std::optional<std::vector<std::string>> expected;
    bool broadcast = true;
};
struct SetMaster {
    int actor = NO_ACTOR;
};
struct LoadScene {
    int buildIndex = 0;
};
struct Instantiate {
    NetworkObject object;
};
struct Destroy {
    ViewId view;
};
struct Call {
    To target = To::All;
    RemoteCall call;
};
struct Stream {
    StreamRecord record;
};
/// Answered by `MasterIs`.
struct AskMaster {};

} // namespace request

/// From the relay to a client.
namespace notice {

struct Welcome {
    int playersOnline = 0;
};
struct Disconnected {
    DisconnectCause cause = DisconnectCause::ConnectionLost;
};
struct PlayersOnline {
    int count = 0;
};
struct FriendsFound {
    std::vector<FriendPresence> friends;
};
/// Answers every `LeaveRoom`; nothing of that room follows it.
struct Left {};
struct Joined {
    Room room;
    int actor = NO_ACTOR;
};
struct JoinFailed {
    JoinError error = JoinError::NoMatch;
};
struct PlayerEntered {
    RoomPlayer player;
};
struct PlayerLeft {
    int actor = NO_ACTOR;
    /// Set when the leaver was the master.
    int newMaster = NO_ACTOR;
};
struct MasterChanged {
    int actor = NO_ACTOR;
};
struct RoomOpenChanged {
    bool isOpen = true;
};
struct RoomPropertiesChanged {
    Properties changes;
};
struct PlayerPropertiesChanged {
    int actor = NO_ACTOR;
    Properties changes;
};
struct ExpectedUsersChanged {
    std::vector<std::string> users;
};
struct SceneChanged {
    int buildIndex = 0;
};
struct Instantiated {
    NetworkObject object;
};
struct Destroyed {
    ViewId view;
};
struct Called {
    MessageInfo info;
    RemoteCall call;
};
struct Streamed {
    MessageInfo info;
    StreamRecord record;
};
/// To the sender of `AskMaster` only, after all that was sent to it before.
struct MasterIs {
    int actor = NO_ACTOR;
};

} // namespace notice

/// A message's place in its list is its number on the wire: add new ones at the end.
using RelayRequest =
    std::variant<request::Hello, request::CreateRoom, request::JoinRoom, request::JoinRandomRoom, request::LeaveRoom,
                 request::FindFriends, request::SetRoomOpen, request::SetRoomProperties, request::SetPlayerProperties,
                 request::SetExpectedUsers, request::SetMaster, request::LoadScene, request::Instantiate,
                 request::Destroy, request::Call, request::Stream, request::AskMaster>;

using RelayNotice =
    std::variant<notice::Welcome, notice::Disconnected, notice::PlayersOnline, notice::FriendsFound, notice::Left,
                 notice::Joined, notice::JoinFailed, notice::PlayerEntered, notice::PlayerLeft, notice::MasterChanged,
                 notice::RoomOpenChanged, notice::RoomPropertiesChanged, notice::PlayerPropertiesChanged,
                 notice::ExpectedUsersChanged, notice::SceneChanged, notice::Instantiated, notice::Destroyed,
                 notice::Called, notice::Streamed, notice::MasterIs>;

} // namespace kelmar
