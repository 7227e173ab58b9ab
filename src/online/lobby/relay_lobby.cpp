/*
 * Takes the player from the shelter into a relay room. Both ways in start with BeginSearch, which
 * fixes the scene and sees to the connection. A random search then asks the relay for a matching
 * room and creates one when that fails, while a private start creates one directly. The relay's
 * answers arrive later, through the events subscribed in OnCreate. A refused creation is repeated
 * a few times before the encounter panel is told to cancel.
 */
#include "online/lobby/relay_lobby.h"

#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/friends/friends_manager.h"
#include "online/levels/level.h"
#include "online/lobby/multiplayer.h"
#include "online/lobby/relay_room.h"
#include "platform/core/door.h"
#include "platform/core/strings.h"
#include "platform/relay/relay_client.h"
#include "shelter/expedition/encounter_panel.h"
#include "zone/game/game_manager.h"
#include "zone/world/environment_manager.h"

namespace kelmar {
namespace {

constexpr int SEND_RATE = 20;
constexpr int SERIALIZATION_RATE = 10;
constexpr int PRIVATE_MATCHMAKING_LEVEL = 0;
constexpr int PUBLIC_MATCHMAKING_LEVEL = 1;
constexpr int ROOM_NUMBERS = 10000;
constexpr int RADIATION_START_POINTS = 3;
constexpr int MAX_REFUSED_CREATIONS = 5;

/// All nine are shown to the lobby, in this order.
constexpr const char* LOBBY_KEYS[] = {
    RelayLobby::SQUAD_SIZE,          RelayLobby::MATCHMAKING_LEVEL,  RelayLobby::GAME_MODE,
    RelayLobby::SCENE_KEY,           RelayLobby::ENVIRONMENT_PRESET, RelayLobby::RADIATION_START_POINT,
    RelayLobby::INITIAL_HORDE_LEVEL, RelayLobby::FOG_PRESET,         RelayLobby::SEASON_PRESET};

/// What strangers must agree on to be put into one room.
Properties MatchProperties(int matchmakingLevel) {
    const GlobalSettings& settings = *GlobalSettings::instance;
    return {{RelayLobby::SQUAD_SIZE, FriendsManager::GetSquadSize()},
            {RelayLobby::MATCHMAKING_LEVEL, matchmakingLevel},
            {RelayLobby::GAME_MODE, std::string(EnumName(settings.GameMode->mode))},
            {RelayLobby::SCENE_KEY, settings.Multiplayer->multiplayerScene}};
}

// Builds on MatchProperties, so the room carries the keys that a search filters by. The presets
// and the start point are drawn here, by the peer that creates the room, and travel as properties,
// so that the others can read the same choice instead of drawing their own.
Properties RoomProperties(int matchmakingLevel) {
    const auto anyOf = [](const auto& presets) { return Random::Range(0, static_cast<int>(presets.size())); };
    const EnvironmentManager& environment = *Find<EnvironmentManager>();
    Properties properties = MatchProperties(matchmakingLevel);
    properties[RelayLobby::ENVIRONMENT_PRESET] = anyOf(environment.environmentPresetElements);
    properties[RelayLobby::FOG_PRESET] = anyOf(environment.fogPresetElements);
    properties[RelayLobby::SEASON_PRESET] = anyOf(environment.seasonPresetElements);
    properties[RelayLobby::RADIATION_START_POINT] = Random::Range(0, RADIATION_START_POINTS);
    properties[RelayLobby::INITIAL_HORDE_LEVEL] = GlobalSettings::instance->GameMode->initialHordeLevel;
    return properties;
}

} // namespace

void RelayLobby::OnCreate() {
    lobby = this;
    // A connection still open here would make ConnectToMasterServer return early and keep the old
    // region, whatever is selected by then.
    DisconectFromMasterServer();
    RelayClient& relay = Use<RelayClient>();
    relay.connected.Subscribe(this, &RelayLobby::OnConnectedToMaster);
    relay.joinRandomFailed.Subscribe(this, &RelayLobby::OnJoinRandomFailed);
    relay.createRoomFailed.Subscribe(this, &RelayLobby::OnCreateRoomFailed);
    relay.joinRoomFailed.Subscribe(this, &RelayLobby::OnJoinRoomFailed);
    relay.friendsFound.Subscribe(this, &RelayLobby::OnFriendListUpdate);
}

void RelayLobby::ConnectToMasterServer(std::string region) {
    RelayClient& relay = Use<RelayClient>();
    if (relay.IsConnected()) return;
    // Copied before the string is moved into Connect; the other way round, the selected region
    // could end up empty.
    GlobalSettings::instance->Multiplayer->selectedRegion = region;
    relay.sendRate = SEND_RATE;
    relay.serializationRate = SERIALIZATION_RATE;
    relay.Connect(std::move(region), BackendManager::instance->PlayerData.playerTitleId);
}

void RelayLobby::DisconectFromMasterServer() {
    if (RelayClient& relay = Use<RelayClient>(); relay.IsConnected()) relay.Disconnect();
}

void RelayLobby::ReconnectToRegion(const std::string& region) {
    if (Use<RelayClient>().IsConnected())
        DisconectFromMasterServer();
    else
        ConnectToMasterServer(region);
}

void RelayLobby::OnConnectedToMaster() {
    Log::Info("Player has connected to the Relay master server");
    RelayClient& relay = Use<RelayClient>();
    relay.nickname = BackendManager::instance->PlayerData.nickname;
    // RelayRoom::LoadZoneAsMaster loads the zone on the master alone, and the other peers depend
    // on this to follow.
    relay.synchronizeScenes = true;
}

bool RelayLobby::BeginSearch() {
    const GlobalSettings& settings = *GlobalSettings::instance;
    const int scene = settings.GameMode->Scenes.GetSceneIndex();
    if (scene == Scenes::NO_INDEX) {
        GiveUp();
        return false;
    }
    // Must be set before the caller goes on, since MatchProperties reads the scene from here, for
    // a search and for a new room alike.
    settings.Multiplayer->multiplayerScene = scene;
    refusedCreations = 0;
    // The connection that the panel asked for when it opened may have failed or ended since.
    ConnectToMasterServer(settings.Multiplayer->selectedRegion);
    return true;
}

void RelayLobby::GiveUp() {
    // The panel may be inactive or absent, so inactive objects are searched too and a null result
    // is passed over.
    if (const Ref<EncounterPanel> panel = Find<EncounterPanel>(Search::IncludeInactive)) panel->OnCancelMatch();
}

void RelayLobby::OnJoinRandom() {
    if (BeginSearch()) Use<RelayClient>().JoinRandomRoom(MatchProperties(GameManager::Level->GetMatchmakingLevel()));
}

void RelayLobby::OnJoinRandomFailed() {
    Log::Info("Tried to join a random game but failed. There must be no open games available");
    CreateRoom(false, PUBLIC_MATCHMAKING_LEVEL);
}

void RelayLobby::OnJoinPrivate() {
    if (BeginSearch()) CreateRoom(true, PRIVATE_MATCHMAKING_LEVEL);
}

// Runs again in full after a refusal, so the number in the name and the presets are drawn anew.
// With the nickname Fox and the number 42, a public room is called PublicRoomFox42.
void RelayLobby::CreateRoom(bool isPrivate, int matchmakingLevel) {
    Log::Info("Triying to create a new Room");
    RelayRoom& driver = *RelayRoom::room;
    driver.isPrivateRoom = isPrivate;
    driver.myCreatedRoomName = std::string(isPrivate ? "Private" : "Public") + "Room" +
                               BackendManager::instance->PlayerData.nickname +
                               std::to_string(Random::Range(0, ROOM_NUMBERS));
    const GameMode::Mode mode = GlobalSettings::instance->GameMode->mode;
    // The capacity comes from LimitsOf, which joining peers apply to the room's own properties, so
    // that the relay's limit and their maxPlayers agree.
    RoomOptions options{.properties = RoomProperties(matchmakingLevel),
                        .lobbyKeys = {std::begin(LOBBY_KEYS), std::end(LOBBY_KEYS)},
                        .isVisible = !isPrivate,
                        .maxPlayers = RelayRoom::LimitsOf(mode, FriendsManager::GetSquadSize()).maxPlayers,
                        .publishUserIds = true};
    // In a public room the friend group is listed as expected; a member who joins takes itself off
    // in RelayRoom::RemoveExpectedUser.
    if (!isPrivate) options.expectedUsers = FriendsManager::GetFriendGroup();
    Use<RelayClient>().CreateRoom(driver.myCreatedRoomName, std::move(options));
}

void RelayLobby::OnCreateRoomFailed() {
    Log::Info("Tried to create a new room but failed, there must already be a room with the same name");
    // Counts before comparing: refusals one to four lead to another try and the fifth gives up, so
    // a search makes at most five creations. BeginSearch resets the count.
    if (++refusedCreations < MAX_REFUSED_CREATIONS)
        CreateRoom(RelayRoom::room->isPrivateRoom, PUBLIC_MATCHMAKING_LEVEL);
    else
        GiveUp();
}

void RelayLobby::OnJoinRoomFailed(JoinError error) {
    Log::Info("Tried to join a private game but failed");
    Log::Info("Returned code:  {}   Message:   {}", static_cast<int>(error), EnumName(error));
}

void RelayLobby::OnCancelMatch() {
    Log::Info("Cancel Button was clicked");
    Use<RelayClient>().LeaveRoom();
}

void RelayLobby::FindFriend(const std::string& userId) {
    Use<RelayClient>().FindFriends({userId});
}

void RelayLobby::OnFriendListUpdate(const std::vector<FriendPresence>& friends) {
    for (const FriendPresence& presence : friends) {
        // Passes over everyone but the current leader. A leader who is online but in no room is
        // merely logged; nothing here asks again, so FindFriend has to be called once more later.
        if (presence.userId != FriendsManager::instance->currentLeaderTitleAccountId || !presence.isOnline) continue;
        Log::Info("Connecting to  {}", presence.userId);
        if (!presence.roomName.empty()) Use<RelayClient>().JoinRoom(presence.roomName);
    }
}

bool RelayLobby::IsCustomCCULimitReach() {
    const auto& liveData = BackendManager::instance->liveData;
    return liveData && Use<RelayClient>().PlayersOnline() > liveData->maxServerPlayers;
}

bool RelayLobby::IsGameVersionCompatible() {
    const std::optional<int> version = ParseInt(Use<RelayClient>().AppVersion());
    const auto& liveData = BackendManager::instance->liveData;
    // Missing live data or an unreadable version counts as incompatible, whereas the player limit
    // above does not apply without live data. With a minimum of 120, version 120 passes and 119
    // does not.
    return version && liveData && *version >= liveData->minVersionCode;
}

Routine RelayLobby::ShowMessage(Ref<Object> message, int seconds) {
    message->SetActive(true);
    co_await Seconds(static_cast<float>(seconds));
    // The message may be destroyed during the wait, for example by a scene change, so the
    // reference is tested again.
    if (message) message->SetActive(false);
}

bool RelayExtensions::SetExpectedUsers(std::vector<std::string> newList,
                                       std::optional<std::vector<std::string>> oldList, bool broadcast) {
    return Use<RelayClient>().SetExpectedUsers(std::move(newList), std::move(oldList), broadcast);
}

} // namespace kelmar
