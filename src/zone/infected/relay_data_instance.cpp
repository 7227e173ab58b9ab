/*
 * Turns the values that come with a networked spawn into a set-up infected. Read checks and
 * converts them, and both methods use it: AcceptsInstantiation to turn bad data away,
 * OnRelayInstantiate to get the values themselves.
 */
#include "zone/infected/relay_data_instance.h"

#include "platform/core/door.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_respawn_manager.h"

namespace kelmar {
namespace {

struct SpawnData {
    Asset<Enemy> enemy;
    int materialIndex;
    float scale;
};

// Empty when the values don't have the three expected types or no record loads under the name. A
// scale out of range is not refused but moved to the nearer limit.
std::optional<SpawnData> Read(const InstantiateInfo& info) {
    const auto values = ValuesAs<int, float, std::string>(info.data);
    if (!values) return std::nullopt;
    const auto& [materialIndex, scale, enemyType] = *values;
    Asset<Enemy> enemy = Load<Enemy>(Enemy::FOLDER + enemyType);
    if (!enemy) return std::nullopt;
    return SpawnData{std::move(enemy), materialIndex,
                     std::clamp(scale, EnemyRespawnManager::MIN_SCALE, EnemyRespawnManager::MAX_SCALE)};
}

} // namespace

bool RelayDataInstance::AcceptsInstantiation(const InstantiateInfo& info) const {
    return Find<EnemyRespawnManager>() && Read(info);
}

void RelayDataInstance::OnRelayInstantiate(const InstantiateInfo& info) {
    if (const std::optional<SpawnData> data = Read(info))
        Find<EnemyRespawnManager>()->SetUpInfected(GetObject(), data->enemy, data->materialIndex, data->scale);
    // Also reached when the data can't be read, so the component never outlasts the spawn.
    DestroyComponent();
}

} // namespace kelmar
