/*
 * Carries this peer from joining a room to having a player in the zone. Joining copies the room's
 * properties into the shared settings, and OnFrame then starts or stops a countdown by the number
 * of players. When it ends, or the room's scene begins to load, MarkGameStarted closes the shelter
 * phase, and the master loads the zone. Peers that have loaded it report to the master, which
 * calls for the players to be created. The flag isGameLoaded divides the two phases and decides
 * how a leaver, a lost connection or a new master is handled.
 */
#include "online/lobby/relay_room.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/friends/friends_manager.h"
#include "online/lobby/multiplayer.h"
#include "online/lobby/relay_lobby.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "shelter/expedition/encounter_panel.h"
#include "survivor/avatar/relay_player.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

RelayClient& Relay() {
    return Use<RelayClient>();
}

Multiplayer& Settings() {
    return *GlobalSettings::instance->Multiplayer;
}

Ref<EncounterPanel> Panel() {
    return Find<EncounterPanel>(Search::IncludeInactive);
}

void LogCapacity() {
    Log::Info("Displayer players in room out of max players possible (:{})", Settings().maxPlayers);
}

// Matched by nickname, which RelayLobby::OnConnectedToMaster sets. It is false for a player in
// nobody else's group, whose search then survives any departure.
bool IsGroupLeader(std::string_view nickname) {
    const BackendManager& backend = *BackendManager::instance;
    return backend.inOtherGroup() && nickname == backend.CurrentLeaderName();
}

} // namespace

RelayRoom::Limits RelayRoom::LimitsOf(GameMode::Mode mode, int squadSize) {
    // Maximum first, then minimum: a horde gives 3 and 2, an expedition alone 6 and 4, and one
    // with a squad of 2 gives 6 and 6. A squad size of 0 counts as alone.
    if (mode == GameMode::Mode::Horde) return {Multiplayer::MAX_PLAYERS_HORDE, Multiplayer::MIN_PLAYERS_HORDE};
    if (squadSize < Multiplayer::EXPEDITION_MAX_SQUAD_SIZE)
        return {Multiplayer::MAX_PLAYERS_EXPEDITION_ALONE_MODE, Multiplayer::MIN_PLAYERS_EXPEDITION_ALONE_MODE};
    return {Multiplayer::MAX_PLAYERS_EXPEDITION_SQUAD_MODE, Multiplayer::MIN_PLAYERS_EXPEDITION_SQUAD_MODE};
}

std::optional<std::string> RelayRoom::GetPlayerNickname(int actorNumber) {
    const Room* const current = Relay().CurrentRoom();
    const RoomPlayer* const player = current ? current->FindPlayer(actorNumber) : nullptr;
    return player ? std::optional(player->nickname) : std::nullopt;
}

int RelayRoom::GetActorNumberPosition(int actorNumber) {
    const std::map<int, int> positions = GetActorNumberToPositionMapping();
    return positions.contains(actorNumber) ? positions.at(actorNumber) : -1;
}

std::map<int, int> RelayRoom::GetActorNumberToPositionMapping() {
    std::map<int, int> positions;
    // Actors 2, 5 and 7 get positions 1, 2 and 3. When 5 leaves, 7 moves up to 2, so a position
    // does not identify a player for long. Outside a room the map stays empty.
    if (const Room* const current = Relay().CurrentRoom())
        for (int i = 0; i < current->PlayerCount(); ++i) positions[current->players[i].actorNumber] = i + 1;
    return positions;
}

void RelayRoom::OnCreate() {
    // An earlier room object survives scene changes through KeepAcrossScenes; left alive, it would
    // handle the same relay events a second time.
    if (room) room->GetObject().Destroy();
    room = this;
    GetObject().KeepAcrossScenes();

    PV = GetObject().Get<NetworkView>();
    PV->Handle("RPC_LoadedGameScene", From::Anyone, this, &RelayRoom::RPC_LoadedGameScene);
    // Any peer may report its scene, but the call to create players is accepted from the master
    // alone.
    PV->Handle("RPC_CreatePlayer", From::Master, this, &RelayRoom::RPC_CreatePlayer);

    RelayClient& relay = Relay();
    relay.joinedRoom.Subscribe(this, &RelayRoom::OnJoinedRoom);
    relay.playerEntered.Subscribe(this, &RelayRoom::OnPlayerEnteredRoom);
    relay.playerLeft.Subscribe(this, &RelayRoom::OnPlayerLeftRoom);
    relay.masterChanged.Subscribe(this, &RelayRoom::OnMasterChanged);
    relay.disconnected.Subscribe(this, &RelayRoom::OnDisconnected);
    // The master's countdown may end before this peer's.
    relay.roomSceneLoading.Subscribe(this, &RelayRoom::MarkGameStarted);
    GetWorld().Scenes().loaded.Subscribe(this, &RelayRoom::OnSceneFinishedLoading);
}

void RelayRoom::OnJoinedRoom() {
    Log::Info("We are now in a room");
    RemoveExpectedUser(BackendManager::instance->PlayerData.backendId);
    SetupJoinedRoom();
    LogCapacity();
}

void RelayRoom::RemoveExpectedUser(const std::string& userId) {
    const std::vector<std::string>& expected = Relay().CurrentRoom()->expectedUsers;
    std::vector<std::string> others = expected;
    // The unchanged list goes along as the old one, so that a change made meanwhile by another
    // joining peer is not overwritten. With A and B expected, A sends a list of just B, on
    // condition that the room still lists both.
    if (std::erase(others, userId) > 0) RelayExtensions::SetExpectedUsers(std::move(others), expected, true);
}

void RelayRoom::SetupJoinedRoom() {
    const Properties& properties = Relay().CurrentRoom()->properties;
    GameMode& game = *GlobalSettings::instance->GameMode;
    // The room's zone is the one whose fuel is paid and whose record is kept, whatever this player had selected.
    for (const auto& [scene, buildIndex] : game.Scenes.dicSceneIndex) {
        // A room without a scene property matches no entry and leaves the selection as it was.
        if (properties.Get<int>(RelayLobby::SCENE_KEY) != buildIndex) continue;
        Settings().multiplayerScene = buildIndex;
        game.Scenes.scene = scene;
    }
    // The mode has to be settled before the limits and the panel call below, which both depend on
    // it.
    if (const auto mode = properties.Get<std::string>(RelayLobby::GAME_MODE)) game.SetGameModeByString(*mode);
    SetPlayersNumberLimit(game.mode, properties.Get<int>(RelayLobby::SQUAD_SIZE).value_or(0));
    if (game.mode == GameMode::Mode::Horde)
        Panel()->OnJoinHorde();
    else
        Panel()->OnJoinExpedition();
}

void RelayRoom::SetPlayersNumberLimit(GameMode::Mode mode, int squadSize) {
    const Limits limits = LimitsOf(mode, squadSize);
    Settings().maxPlayers = limits.maxPlayers;
    Settings().minPlayers = limits.minPlayers;
}

void RelayRoom::OnPlayerEnteredRoom() {
    const int players = Relay().CurrentRoom()->PlayerCount();
    Log::Info("A new player has joined the room");
    Log::Info("Players in room:   {}", players);
    LogCapacity();
    if (players == Settings().maxPlayers && Relay().IsMasterClient()) Relay().SetRoomOpen(false);
}

void RelayRoom::OnPlayerLeftRoom(const RoomPlayer& leaver) {
    // Once the game has started, the room is not reopened, and the leader's departure no longer
    // takes this peer along.
    if (isGameLoaded) return;
    if (Relay().CurrentRoom()->PlayerCount() < Settings().maxPlayers && Relay().IsMasterClient())
        Relay().SetRoomOpen(true);
    if (!IsGroupLeader(leaver.nickname)) return;
    RelayLobby::OnCancelMatch();
    Panel()->OnCancelMatch();
}

void RelayRoom::OnFrame() {
    if (isGameLoaded) return;
    const Room* const current = Relay().CurrentRoom();
    // Polled until the game starts, so the handlers for joining and leaving need no countdown
    // code. A horde also waits for the whole squad: with a squad of 3, two players meet the
    // minimum of 2, yet the countdown does not start until the third is in.
    if (!current || current->PlayerCount() < Settings().minPlayers)
        StopCountdown();
    else if (GlobalSettings::instance->GameMode->mode != GameMode::Mode::Horde ||
             current->PlayerCount() >= FriendsManager::GetSquadSize())
        StartCountdown();
}

void RelayRoom::StartCountdown() {
    // OnFrame calls this on frame after frame; the exchange lets the first call through and keeps
    // the rest from starting more routines.
    if (std::exchange(isCountingDown, true)) return;
    const std::string& joining = Languages::Language->Joining;
    countdown = StartRoutine(GameEventManager::CountdownCoroutine(
        startingTime, [this] { StartGame(); }, joining + "\n\n", AudioManager::HINT_COUNTDOWN));
    Find<UIManager>()->SetSearchingMatchText(joining + "...");
}

void RelayRoom::StopCountdown() {
    if (!std::exchange(isCountingDown, false)) return;
    countdown.Stop();
    GameEventManager::instance->ShowHideCountDown(false);
    Find<UIManager>()->SetSearchingMatchText(Languages::Language->Searching + "...");
}

void RelayRoom::StartGame() {
    // The scene may have begun to load before this peer's countdown ended, in which case
    // MarkGameStarted has already run.
    if (isGameLoaded) return;
    MarkGameStarted();
    LoadZoneAsMaster();
}

void RelayRoom::MarkGameStarted() {
    GlobalSettings::isShelter = false;
    GlobalSettings::isMultiplayer = true;
    isGameLoaded = true;
    // Too late to cancel, which `isCountingDown` tells the panel.
    isCountingDown = true;
    countdown.Stop();
    GameEventManager::instance->ShowHideCountDown(false);
}

void RelayRoom::LoadZoneAsMaster() {
    if (!Relay().IsMasterClient()) return;
    // Closed first, because a countdown can end with places free, such as 4 of 6, and a newcomer
    // would arrive while the zone loads.
    Relay().SetRoomOpen(false);
    Relay().LoadScene(Settings().multiplayerScene);
}

void RelayRoom::OnSceneFinishedLoading() {
    currentSceneIndex = GetWorld().Scenes().ActiveIndex();
    // The object outlives scene changes, so this also runs for other scenes, which just update the
    // index.
    if (currentSceneIndex != Settings().multiplayerScene) return;
    isGameLoaded = true;
    ReportLoadedScene();
}

void RelayRoom::ReportLoadedScene() {
    PV->Call("RPC_LoadedGameScene", To::Master);
}

void RelayRoom::RPC_LoadedGameScene() {
    if (Relay().IsMasterClient() && !playersCreateCalled) PV->Call("RPC_CreatePlayer", To::All);
}

void RelayRoom::RPC_CreatePlayer() {
    // The exchange keeps a repeated call from creating a second player on this peer.
    if (currentSceneIndex != Settings().multiplayerScene || std::exchange(playersCreateCalled, true)) return;
    Instantiate(RelayPlayer::TEMPLATE_PATH, {.position = GetObject().Position(), .rotation = Quat{}});
}

void RelayRoom::OnMasterChanged() {
    // The old master may have gone before it loaded the zone, or before it heard that anyone had.
    if (!isGameLoaded || playersCreateCalled) return;
    // Has no effect except on the new master. Peers already in the zone then report again, since
    // their first report went to the old one.
    LoadZoneAsMaster();
    if (currentSceneIndex == Settings().multiplayerScene) ReportLoadedScene();
}

void RelayRoom::OnDisconnected(DisconnectCause cause) {
    if (cause == DisconnectCause::ServerFull) {
        Log::Info("max ccu reached");
        return;
    }
    Log::Info("DisconnectCause:  {}", EnumName(cause));
    if (cause == DisconnectCause::ByClient) return;
    if (!isGameLoaded) {
        if (EncounterPanel::isLoading) EndLostSearch();
        return;
    }
    if (!GlobalSettings::isMultiplayer) return;
    // Cleared before leaving for the shelter, so that the next call of IsConnectionLost tells the
    // player.
    Settings().isConnectionLostMessageShowed = false;
    GameManager::instance->GoShelter();
}

void RelayRoom::EndLostSearch() {
    // Without the relay the search can find no one; the next start connects anew.
    if (const Ref<EncounterPanel> panel = Panel()) panel->OnCancelMatch();
    Settings().isConnectionLostMessageShowed = false;
    // The player is still in the shelter, so the message is shown at once, and this call also sets
    // the flag again.
    Settings().IsConnectionLost();
}

void RelayRoom::OnFocusChanged(bool focused) {
    if (!focused) SetNewMasterClient();
}

void RelayRoom::OnPauseChanged(bool paused) {
    if (paused) SetNewMasterClient();
}

void RelayRoom::SetNewMasterClient() {
    RelayClient& relay = Relay();
    if (!relay.IsMasterClient()) return;
    // Hands over to the first other player in the list, the one with the lowest actor number apart
    // from this peer. Alone in the room, the loop finds nobody and this peer stays master.
    for (const RoomPlayer& player : relay.CurrentRoom()->players) {
        if (player.actorNumber == relay.LocalActor()) continue;
        relay.SetMasterClient(player.actorNumber);
        return;
    }
}

} // namespace kelmar
