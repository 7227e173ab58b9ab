#pragma once

#include <memory>
#include <string>

#include "online/backend/player_statistics.h"
#include "platform/core/object.h"

namespace kelmar {

class EnemyRespawnManager;
class Level;
class Minimap;
class ObjectsPool;

/// Drives the shelter or a zone: sets up its weather, starts its game, and ends that game.
class GameManager final : public Component {
public:
    static inline Ref<GameManager> instance;
    /// While a window is open that keeps the camera from following the look input.
    static inline bool isGamePause = false;
    /// Null in a scene without a driver.
    static inline std::shared_ptr<kelmar::Level> Level;
    /// This game's counts.
    static inline PlayerStatistics newPlayerStatistics;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetEnvironment();
    /// When the start countdown ends.
    void StartGame();
    void ShowHidePlayerUI(bool state) const;
    /// The name of the object at which the cloud starts.
    static std::string GetRadiationStartPoint();
    /// Since the start, as "07:42".
    std::string GetGameTimeDuration() const;

    /// Ends the local player's game, on extraction or at death: closes an open container, stores what a survivor
    /// carries, and sends the statistics. Only the first call does anything.
    void SaveLoot();
    /// `loot` is the contents string of what was stored, and `lootExperience` what it earns.
    void SubmitGameSummaryExpedition(const std::string& loot, int lootExperience) const;
    void SubmitGameSummaryHorde() const;

    /// Saves nothing.
    static void GoShelter();
    /// The room driver and the match events.
    static void DestroyShelterGlobalInstances();

    /// From the shelter's first frame, or a zone game's start.
    bool isGameSetup = false;
    bool isGameStarted = false;
    /// In game time.
    float startTime = 0;
    Ref<Minimap> minimap;
    /// Empty in the shelter.
    Ref<kelmar::EnemyRespawnManager> EnemyRespawnManager;
    Ref<ObjectsPool> Pool;

private:
    void CloseOpenContainer() const;
    void SubmitStatistics() const;

    bool isGameSaved = false;
};

} // namespace kelmar
