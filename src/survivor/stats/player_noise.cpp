#include "survivor/stats/player_noise.h"

#include "platform/core/door.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/my_player.h"
#include "survivor/items/weapon.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/authority.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/horde/horde_mode.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_respawn_manager.h"

namespace kelmar {
namespace {

// Seconds that the infected are given to appear, after their respawn delay.
constexpr float EXPEDITION_SPAWN_SECONDS = 5;
constexpr float HORDE_SPAWN_SECONDS = 1;

void ListTheInfected() {
    EnemyRespawnManager& spawner = *GameManager::instance->EnemyRespawnManager;
    for (const Ref<EnemyController>& enemy : FindAll<EnemyController>()) spawner.enemyControllersList.push_back(enemy);

    const Ref<GameEventManager> events = GameEventManager::instance;
    if (!IsHordeGame())
        spawner.DestroyAllRespawnPoints();
    else if (events && events->hordeMode)
        events->hordeMode->SetHordeTarget(events->nextAirDropLandingPos);
}

} // namespace

PlayerNoise::PlayerNoise(AvatarSetup& avatar) : avatarSetup(avatar) {
    avatar.onAvatarSetCallback.Subscribe(this, &PlayerNoise::Init);
    avatar.onAvatarSetCallback.Subscribe(this, &PlayerNoise::SetEnemiesReferences);
}

void PlayerNoise::Init() {
    avatarSetup->ActiveWeapon->onWeaponChangedCallback.Subscribe(this, &PlayerNoise::WeaponChangedCallBack);
}

void PlayerNoise::WeaponChangedCallBack() {
    const Ref<WeaponShooting> held = avatarSetup->WeaponShooting;
    if (!held) return;
    shotNoiseLevel = held->weapon->noiseLevel;
    if (!held->onShootingCallback.IsSubscribed(this))
        held->onShootingCallback.Subscribe(this, &PlayerNoise::ShootCallBack);
}

void PlayerNoise::ShootCallBack() const {
    SpreadNoise(static_cast<float>(shotNoiseLevel));
}

void PlayerNoise::SetEnemiesReferences() {
    GameManager& driver = *GameManager::instance;
    if (!driver.EnemyRespawnManager) return;
    const float spawnSeconds = IsHordeGame() ? HORDE_SPAWN_SECONDS : EXPEDITION_SPAWN_SECONDS;
    driver.After(driver.EnemyRespawnManager->respawnDelay + spawnSeconds, ListTheInfected);
}

void PlayerNoise::SpreadNoise(float noiseLevel, Ref<Object> obj) {
    const Ref<Object> source = obj ? obj : MyPlayer::trans;
    const Ref<EnemyRespawnManager> spawner = GameManager::instance->EnemyRespawnManager;
    if (!source || !spawner) return;

    const Vec3 origin = source->Position();
    // Clear out every infected that is gone, and still let the rest hear it. Stopping at the first one gone would
    // leave a shot unheard by the whole list behind an infected killed a moment before, which is when the others
    // should come running.
    std::erase_if(spawner->enemyControllersList, [](const Ref<EnemyController>& enemy) { return !enemy; });
    for (const Ref<EnemyController>& enemy : spawner->enemyControllersList) {
        const float distance = Distance(enemy->GetObject().Position(), origin);
        if (distance > noiseLevel) continue;
        // From further off, it can only tell roughly where the noise came from.
        const float ownGround = IsHordeGame() ? enemy->areaRadius : enemy->patrolRadius;
        enemy->InspectPosition(distance <= ownGround ? origin : enemy->GetRandomWayPoint(origin));
    }
}

} // namespace kelmar
