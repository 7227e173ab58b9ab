#pragma once

#include <string>
#include <vector>

#include "platform/relay/value.h"

namespace kelmar {

/// Stands for "no player" wherever an actor number is expected.
inline constexpr int NO_ACTOR = -1;

struct RoomPlayer {
    /// From 1, in the order of joining; never used twice in a room.
    int actorNumber = NO_ACTOR;
    /// As the player gave it: not markup, and not proof of who it is.
    std::string nickname;
    /// Empty unless the room publishes user ids.
    std::string userId;
    Properties properties;
};

struct RoomOptions {
    Properties properties;
    /// The keys that a random join can match.
    std::vector<std::string> lobbyKeys;
    /// Only a visible room is found by a random join.
    bool isVisible = true;
    bool isOpen = true;
    /// 0 is as many as the relay allows.
    int maxPlayers = 0;
    bool publishUserIds = false;
    /// A place is kept for each, under either of that player's two ids.
    std::vector<std::string> expectedUsers;
};

struct Room : RoomOptions {
    std::string name;
    /// By ascending actor number.
    std::vector<RoomPlayer> players;
    int masterActor = NO_ACTOR;

    int PlayerCount() const { return static_cast<int>(players.size()); }
    /// Null when there is no such player.
    const RoomPlayer* FindPlayer(int actorNumber) const;
    RoomPlayer* FindPlayer(int actorNumber);
};

struct FriendPresence {
    std::string userId;
    bool isOnline = false;
    /// Empty when in no room.
    std::string roomName;
};

enum class JoinError { NoMatch, NoSuchRoom, RoomFull, RoomClosed, NameTaken, TooManyRooms };

enum class DisconnectCause {
    ByClient,
    Unreachable,
    ConnectionLost,
    /// The limit of concurrent users, or of connections from one address.
    ServerFull,
    NotAuthenticated,
    /// The same user has connected again.
    Replaced,
    /// One side sent something malformed, or too much.
    BadInput,
    ServerStopped
};

} // namespace kelmar
