#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/relay/room.h"

namespace kelmar {

/// The way into the relay: connects, and finds or creates a room, where `RelayRoom` takes over. It lives in the
/// shelter; what a zone needs of it is class-wide.
class RelayLobby final : public Component {
public:
    static constexpr char SQUAD_SIZE[] = "SquadSize";
    static constexpr char MATCHMAKING_LEVEL[] = "MatchmakingLevel";
    static constexpr char GAME_MODE[] = "GameMode";
    static constexpr char SCENE_KEY[] = "Scene";
    static constexpr char ENVIRONMENT_PRESET[] = "EnvironmentPreset";
    static constexpr char FOG_PRESET[] = "FogPreset";
    static constexpr char SEASON_PRESET[] = "SeasonPreset";
    static constexpr char RADIATION_START_POINT[] = "RadiationStartPoint";
    static constexpr char INITIAL_HORDE_LEVEL[] = "InitialHordeLevel";

    static inline Ref<RelayLobby> lobby;

    /// Does nothing when connected. The region becomes the selected one, but is not stored.
    static void ConnectToMasterServer(std::string region);
    static void DisconectFromMasterServer();
    /// Takes two calls when connected: the first only disconnects.
    static void ReconnectToRegion(const std::string& region);
    /// Leaves the room, or gives up the search for one.
    static void OnCancelMatch();
    static bool IsCustomCCULimitReach();
    static bool IsGameVersionCompatible();
    /// Joins that user's room, if it is the group's leader and is in one.
    static void FindFriend(const std::string& userId);
    static Routine ShowMessage(Ref<Object> message, int seconds);

    void OnCreate() override;

    // Both cancel the search when the selected zone cannot be played in a room.

    /// Looks for an expedition, and opens one when there is none.
    void OnJoinRandom();
    /// Opens the horde room of this player's squad.
    void OnJoinPrivate();

private:
    bool BeginSearch();
    void GiveUp();
    void CreateRoom(bool isPrivate, int matchmakingLevel);

    void OnConnectedToMaster();
    void OnJoinRandomFailed();
    void OnCreateRoomFailed();
    void OnJoinRoomFailed(JoinError error);
    void OnFriendListUpdate(const std::vector<FriendPresence>& friends);

    int refusedCreations = 0;
};

/// Changes to the current room that need more than a call.
struct RelayExtensions {
    /// Applied only while the room's list is still `oldList`, when that is given. Returns whether it was sent.
    static bool SetExpectedUsers(std::vector<std::string> newList, std::optional<std::vector<std::string>> oldList,
                                 bool broadcast);
};

} // namespace kelmar
