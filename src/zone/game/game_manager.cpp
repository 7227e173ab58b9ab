/*
 * Takes a scene from loading to its end. OnCreate resets the shared state and sets the weather,
 * and in a zone the start countdown later calls StartGame, which hands over to the match events
 * for the horde or for the emission and air drop. In multiplayer, the weather and the emission's
 * start come from the room's properties, so that the peers agree; otherwise they are drawn at
 * random. GoShelter undoes the connection and the lasting objects before it loads the shelter.
 */
#include "zone/game/game_manager.h"

#include "common/audio/audio_manager.h"
#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "online/levels/level.h"
#include "online/lobby/multiplayer.h"
#include "online/lobby/relay_lobby.h"
#include "online/lobby/relay_room.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "zone/game/authority.h"
#include "zone/game/game_event_manager.h"
#include "zone/hud/minimap.h"
#include "zone/hud/ui_manager.h"
#include "zone/infected/enemy_respawn_manager.h"
#include "zone/radiation/radiation_controller.h"
#include "zone/summary/game_summary.h"
#include "zone/world/environment_manager.h"

namespace kelmar {
namespace {

constexpr int AIR_DROP_SECONDS = 360;
/// The shelter always has one of the first presets, which are daylight.
constexpr int SHELTER_ENVIRONMENTS = 3;

// Empty both without a room and when the room lacks the property, so callers handle the two alike.
std::optional<int> RoomNumber(std::string_view key) {
    const Room* const room = Use<RelayClient>().CurrentRoom();
    return room ? room->properties.Get<int>(key) : std::nullopt;
}

int RandomIndex(const auto& list) {
    return Random::Range(0, static_cast<int>(list.size()));
}

} // namespace

void GameManager::OnCreate() {
    instance = this;
    // The statics outlive the scene; without these resets a new game would start with the pause
    // and the counts of the last one.
    isGamePause = false;
    Level = std::make_shared<kelmar::Level>();
    newPlayerStatistics = {};
    minimap = Find<Minimap>();
    EnemyRespawnManager = Find<kelmar::EnemyRespawnManager>();
    SetEnvironment();
}

void GameManager::OnFirstFrame() {
    if (minimap) minimap->Init();
    if (GlobalSettings::isShelter) {
        const Ref<GameSummary> summary = Find<GameSummary>();
        // After a lost connection the summary is left out.
        if (!GlobalSettings::instance->Multiplayer->IsConnectionLost() && summary) summary->DelayInit();
        isGameSetup = true;
    } else {
        Log::Info("GAME MODE: {}", EnumName(GlobalSettings::instance->GameMode->mode));
    }
    AudioManager::instance->StartNature();
}

void GameManager::OnFrame() {
    if (minimap) minimap->UpdateMap();
    if (EnemyRespawnManager) EnemyRespawnManager->OptimizeEnemies();
    AudioManager::instance->UpdateWaterZone();
}

void GameManager::OnDestroy() {
    // The next scene's manager may already have taken over `instance` and made its own level,
    // which the old one must not clear.
    if (instance.Get() == this) Level.reset();
}

void GameManager::SetEnvironment() {
    const Ref<EnvironmentManager> environment = Find<EnvironmentManager>();
    if (!environment) return;
    if (GlobalSettings::isMultiplayer) {
        // A property that the room lacks leaves that preset as the scene has it.
        if (const auto index = RoomNumber(RelayLobby::ENVIRONMENT_PRESET)) environment->SetEnvironmentPreset(*index);
        if (const auto index = RoomNumber(RelayLobby::FOG_PRESET)) environment->SetFogPreset(*index);
        if (const auto index = RoomNumber(RelayLobby::SEASON_PRESET)) environment->SetSeasonPreset(*index);
        return;
    }
    const bool inShelter = GlobalSettings::isShelter;
    environment->SetEnvironmentPreset(inShelter ? Random::Range(0, SHELTER_ENVIRONMENTS)
                                                : RandomIndex(environment->environmentPresetElements));
    environment->SetFogPreset(RandomIndex(environment->fogPresetElements));
    environment->SetSeasonPreset(inShelter ? 0 : RandomIndex(environment->seasonPresetElements));
}

void GameManager::StartGame() {
    isGameSetup = true;
    isGameStarted = true;
    startTime = Time::Now();
    if (IsHordeGame()) {
        // A horde game gets no emission and no timed air drop; its rounds place their own drops.
        GameEventManager::instance->InitHordeMode();
    } else {
        GameEventManager::instance->InitRadiation(GetRadiationStartPoint());
        GameEventManager::instance->RequestAirDrop(AIR_DROP_SECONDS);
    }
    // Brings back the controls that the start countdown has hidden.
    ShowHidePlayerUI(true);
}

void GameManager::ShowHidePlayerUI(bool state) const {
    const Ref<UIManager> hud = Find<UIManager>();
    hud->PlayerVirtualControlState(state);
    hud->PlayerUIState(state);
    if (minimap) minimap->ShowHide(state);
}

std::string GameManager::GetRadiationStartPoint() {
    const auto& names = RadiationController::START_POINTS;
    const int index =
        GlobalSettings::isMultiplayer ? RoomNumber(RelayLobby::RADIATION_START_POINT).value_or(0) : RandomIndex(names);
    // A missing or out-of-range room value falls back to the first name. Index 0 leads there as
    // well, which is why the test can ask for more than 0.
    return std::string(index > 0 && index < std::ssize(names) ? names[static_cast<size_t>(index)] : names[0]);
}

std::string GameManager::GetGameTimeDuration() const {
    // Fractions are cut off: 462.9 seconds become 462, which gives "07:42". Minutes do not roll
    // over into hours, so 3700 seconds read "61:40".
    const int seconds = static_cast<int>(Time::Now() - startTime);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void GameManager::GoShelter() {
    if (GlobalSettings::isMultiplayer) {
        Use<RelayClient>().LeaveRoom();
        RelayLobby::DisconectFromMasterServer();
    }
    // The match events are kept across scenes and would otherwise follow the player into the
    // shelter. An exit's countdown also checks for them, and does nothing once they are gone.
    DestroyShelterGlobalInstances();
    Find<SceneLoader>()->LoadShelter();
}

void GameManager::DestroyShelterGlobalInstances() {
    if (RelayRoom::room) RelayRoom::room->GetObject().Destroy();
    if (GameEventManager::instance) GameEventManager::instance->GetObject().Destroy();
}

} // namespace kelmar
