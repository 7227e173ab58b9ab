#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/relay/room.h"
#include "zone/game/game_mode.h"

namespace kelmar {

class NetworkView;

/// Follows this peer through a room: the countdown in the shelter, the load of the zone, the creation of the players.
/// Its object has a network view, and is kept until the return to the shelter; a newer one replaces it.
class RelayRoom final : public Component {
public:
    struct Limits {
        int maxPlayers = 0;
        int minPlayers = 0;
    };

    static inline Ref<RelayRoom> room;

    static Limits LimitsOf(GameMode::Mode mode, int squadSize);
    /// Nothing outside a room, or for an actor who is not in it.
    static std::optional<std::string> GetPlayerNickname(int actorNumber);
    /// From 1, by ascending actor number; -1 for an actor who is not in the room.
    static int GetActorNumberPosition(int actorNumber);
    static std::map<int, int> GetActorNumberToPositionMapping();

    void OnCreate() override;
    void OnFrame() override;
    // A master that is not being played would stall the infected for everyone.
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;

    /// The room's game has started on this peer; never cleared.
    bool isGameLoaded = false;
    bool isCountingDown = false;
    /// Of the room that this peer created last.
    std::string myCreatedRoomName;
    bool isPrivateRoom = false;
    int startingTime = 5;

private:
    void OnJoinedRoom();
    void RemoveExpectedUser(const std::string& userId);
    void SetupJoinedRoom();
    void SetPlayersNumberLimit(GameMode::Mode mode, int squadSize);
    void OnPlayerEnteredRoom();
    void OnPlayerLeftRoom(const RoomPlayer& leaver);
    void OnMasterChanged();
    void OnDisconnected(DisconnectCause cause);
    /// A search, or a room whose zone has not begun to load, ends as a cancel does, and the player is told.
    void EndLostSearch();

    void StartCountdown();
    void StopCountdown();
    void StartGame();
    void MarkGameStarted();
    void LoadZoneAsMaster();
    void OnSceneFinishedLoading();
    void ReportLoadedScene();
    void RPC_LoadedGameScene();
    void RPC_CreatePlayer();
    void SetNewMasterClient();

    Ref<NetworkView> PV;
    RoutineHandle countdown;
    int currentSceneIndex = -1;
    /// Set on every peer when the call arrives, so that a later master does not send it again.
    bool playersCreateCalled = false;
};

} // namespace kelmar
