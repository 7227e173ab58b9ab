#include "zone/horde/horde_mode.h"

#include "common/audio/audio_manager.h"
#include "platform/core/door.h"
#include "zone/game/authority.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/hud/minimap.h"
#include "zone/hud/ui_manager.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_respawn_manager.h"
#include "zone/loot/item_loot_manager.h"

namespace kelmar {
namespace {

constexpr int MIN_TOTAL = 5;
constexpr int MAX_TOTAL = 300;
constexpr int HORDE_AREA_RADIUS = 70;
constexpr int HORDE_CHASE_SECONDS = 120;
constexpr float SPAWN_CHECK_SECONDS = 10;

struct Stage {
    int fromRound;
    float infectedPerRound;
    int delaySeconds;
};

Stage StageOf(int round) {
    for (const Stage stage : {Stage{25, 4, 50}, Stage{20, 3.7f, 45}, Stage{15, 3.5f, 40}, Stage{10, 3.3f, 35}})
        if (round >= stage.fromRound) return stage;
    return {0, 3, 25};
}

EnemyRespawnManager& Spawner() {
    return *GameManager::instance->EnemyRespawnManager;
}

} // namespace

void HordeMode::InitNewHorde(int newRound) {
    round = newRound;
    hasKillsTarget = false;
    OnNewRoundSet(round);
    GenerateEnemiesForRound(round, true);
}

void HordeMode::OnNewRoundSet(int newRound) {
    Find<UIManager>()->DisplayNewHordeRound(newRound);
    AudioManager::instance->PlaySfxUI(AudioManager::HINT_NEW_HORDE);
}

void HordeMode::GenerateEnemiesForRound(int forRound, bool airdropIncluded) {
    if (airdropIncluded) Find<ItemLootManager>()->PlaceAirDrop();
    spawnedBeforeRound = Spawner().SpawnedCount();
    isSpawnDue = false;
    events.StartRoutine(RunRound(forRound));
}

Routine HordeMode::RunRound(int forRound) {
    co_await Seconds(static_cast<float>(CalculateDelayForRound(forRound)));
    if (forRound != round) co_return;
    isSpawnDue = true;
    SpawnRound();

    co_await Seconds(SPAWN_CHECK_SECONDS);
    if (forRound == round && DecidesForZone() && !HasRoundSpawned()) {
        // The repeat sends the kill target again: infected of earlier rounds that died since the first one came
        // would otherwise count against the new ones, and the round would end with some of them still about.
        resendsKillsTarget = true;
        GenerateEnemiesForRound(round, false);
        Log::Info("tying regenerate enemies for round  {}", round);
    }
}

void HordeMode::SpawnRound() {
    const int total = CalculateTotalAmountForRound(round);
    if (!HasRoundSpawned())
        Spawner().GenerateEnemies(total, CalculateMinHordeSizeForRound(round), CalculateMaxHordeSizeForRound(round),
                                  CalculateMinTypeForRound(round), MAX_TYPE, 0);
    if (hasKillsTarget && !resendsKillsTarget) return;
    resendsKillsTarget = false;
    events.SetRoundParameters(round, total);
}

bool HordeMode::HasRoundSpawned() const {
    return Spawner().SpawnedCount() > spawnedBeforeRound;
}

void HordeMode::TakeOver() {
    if (isSpawnDue) SpawnRound();
}

void HordeMode::OnNewKillsTargetSet(int target) {
    killsTarget = target;
    hasKillsTarget = true;
    Find<UIManager>()->UpdateRoundInfo(killsTarget);
}

void HordeMode::OnInfectedDead() {
    --killsTarget;
    Find<UIManager>()->UpdateRoundInfo(killsTarget);
    const Ref<Minimap> minimap = GameManager::instance->minimap;
    if (minimap && std::ssize(minimap->enemyIcons) >= killsTarget) minimap->SetEnemyTransforms(killsTarget);
    // A round ends only once its own kill target has come. Until then the count is the last round's, and every
    // straggler of that round dying during the delay would open yet another round, each with its own air drop,
    // before a single new infected was out.
    if (hasKillsTarget && killsTarget <= 0) InitNewHorde(round + 1);
}

void HordeMode::SetHordeTarget(Vec3 targetPos) {
    for (const Ref<EnemyController>& infected : Spawner().enemyControllersList) {
        if (!infected) continue;
        infected->patrolPivot = targetPos;
        infected->areaRadius = HORDE_AREA_RADIUS;
        infected->chaseTime = HORDE_CHASE_SECONDS;
    }
}

int HordeMode::CalculateTotalAmountForRound(int round) {
    const float total = static_cast<float>(round) * StageOf(round).infectedPerRound;
    return std::clamp(static_cast<int>(total), MIN_TOTAL, MAX_TOTAL);
}

int HordeMode::CalculateMinHordeSizeForRound(int round) {
    return std::max(10 - round, 5);
}

int HordeMode::CalculateMaxHordeSizeForRound(int round) {
    return std::min(round + 15, 40);
}

int HordeMode::CalculateMinTypeForRound(int round) {
    return std::clamp(round / 20, 1, 3);
}

int HordeMode::CalculateDelayForRound(int round) {
    return StageOf(round).delaySeconds;
}

} // namespace kelmar
