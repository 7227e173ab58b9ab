/*
 * Spawns the infected at the zone's spawn points, either all entries once or as a horde after a
 * delay. Both ways go through `SpawnEntries` to `SpawnInfected`, which rolls the place and the
 * looks on the deciding peer; `SetUpInfected` then applies them to the new object and counts it.
 * The amounts in the spawn points' entries are shared state: `ShareOut` overwrites them for each
 * group of a horde.
 */
#include "zone/infected/enemy_respawn_manager.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/navigation/navigation.h"
#include "platform/relay/relay_client.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "survivor/avatar/my_player.h"
#include "zone/game/authority.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_respawn_point.h"
#include "zone/infected/enemy_state_manager.h"

namespace kelmar {
namespace {

/// A template's children 1 to 3.
constexpr int LEVELS_OF_DETAIL = 3;
constexpr float WIDEST_SEARCH = 256;

// An instance may be called `Zombie03_A(Clone)` and its template `Zombie03_A`. Both must lead to
// the same material list, since the index is rolled by the template's name and applied by the
// instance's. A name without the suffix stays whole.
std::string_view WithoutClone(std::string_view name) {
    return name.substr(0, name.find("(Clone)"));
}

} // namespace

void EnemyRespawnManager::OnCreate() {
    // The delay is static and a horde changes it, so each new manager resets it.
    respawnDelay = WAIT_TIME_FOR_PLAYERS_SPAWN;
    enemyRespawnPoints = FindAll<EnemyRespawnPoint>();
    // `SpawnInfected` takes a template without asking whether there is one.
    std::erase_if(enemyRespawnPoints, [](const auto& point) { return point->templates.empty(); });
    lastOptimizationCheckTime = Time::Now();
}

void EnemyRespawnManager::GenerateEnemies() {
    if (!DecidesForZone() || spawnedCount > 0) return;
    targetTransform = MyPlayer::trans;
    for (const Ref<EnemyRespawnPoint>& point : enemyRespawnPoints) SpawnEntries(*point);
}

void EnemyRespawnManager::GenerateEnemies(int totalAmount, int minHordeSize, int maxHordeSize, int minType, int maxType,
                                          int delay) {
    if (DecidesForZone()) StartRoutine(SpawnHorde({totalAmount, minHordeSize, maxHordeSize, minType, maxType}, delay));
}

// The horde is taken by value, so the routine keeps its own copy through the wait; the caller's
// temporary is gone by then.
Routine EnemyRespawnManager::SpawnHorde(Horde horde, int delay) {
    respawnDelay = delay;
    co_await Seconds(static_cast<float>(delay));
    targetTransform = MyPlayer::trans;

    // Only these can take a group, and each of them spawns at least one.
    horde.minType = std::max(horde.minType, 1);
    std::vector<Ref<EnemyRespawnPoint>> points = enemyRespawnPoints;
    std::erase_if(points, [&](const auto& point) { return std::ssize(point->enemyRespawn) <= horde.minType; });
    // The deciding peer may have changed during the wait. A range such as 3 to 2 would make the
    // number of types 0, by which `ShareOut` divides.
    if (points.empty() || horde.minType > horde.maxType || !DecidesForZone()) co_return;

    for (int spawned = 0; spawned < horde.totalAmount;) {
        EnemyRespawnPoint& point = *GetWorld().Random().Pick(points);
        const int size = Random::Range(horde.minSize, horde.maxSize + 1);
        // The loop's condition keeps the upper bound at 1 or more, as the clamp needs.
        ShareOut(point, std::clamp(size, 1, horde.totalAmount - spawned), horde);
        // Counts what really spawned, which can differ from the size asked for.
        spawned += SpawnEntries(point);
    }
}

/// Each pass over the types replaces the amounts of the pass before, so a large group comes out smaller than its
/// budget, and the horde is spread over more points.
void EnemyRespawnManager::ShareOut(EnemyRespawnPoint& point, int budget, const Horde& horde) {
    std::vector<EnemyRespawn>& entries = point.enemyRespawn;
    entries[0].amount = Random::Range(0, 2);
    budget -= entries[0].amount;

    const int types = horde.maxType - horde.minType + 1;
    // A point may have fewer entries than the horde has types. It has at least the one at
    // `minType`, so each pass uses up some of the budget.
    const auto last = std::min(static_cast<size_t>(horde.maxType), entries.size() - 1);
    while (budget >= 1) {
        for (auto i = static_cast<size_t>(horde.minType); i <= last; ++i) {
            // With a budget of 10 and two types, the first draws 1 to 4; if it takes 4, the second
            // draws 1 or 2 from the 6 left. The cap keeps the budget from going below 0.
            entries[i].amount = std::min(Random::Range(1, budget / types), budget);
            budget -= entries[i].amount;
        }
    }
}

int EnemyRespawnManager::SpawnEntries(const EnemyRespawnPoint& point) {
    int spawned = 0;
    for (const EnemyRespawn& entry : point.enemyRespawn)
        for (int i = 0; i < entry.amount; ++i, ++spawned) SpawnInfected(point, entry.enemy);
    return spawned;
}

void EnemyRespawnManager::SpawnInfected(const EnemyRespawnPoint& point, const Asset<Enemy>& enemy) {
    // The index runs on across the points, whose lists differ in length, so it is checked against
    // this one. With three templates the order is 1, 2, 0.
    if (++templateIndex >= point.templates.size()) templateIndex = 0;
    const Template& source = *point.templates[templateIndex];
    const Vec3 position = GetRandomPoint(point.GetObject().Position(), point.radius);
    // Rolled once here and sent along, so that an infected looks the same on each peer.
    const int materialIndex = GetRandomMaterialIndex(source.name);
    const float scale = Random::Range(MIN_SCALE, MAX_SCALE);

    if (GlobalSettings::isMultiplayer)
        Use<RelayClient>().InstantiateRoomObject(TEMPLATE_FOLDER + source.name, position, point.GetObject().Rotation(),
                                                 ToRelayValues(materialIndex, scale, enemy->name));
    else
        SetUpInfected(Instantiate(source, {.position = position}), enemy, materialIndex, scale);
}

void EnemyRespawnManager::SetUpInfected(Object& infected, Asset<Enemy> enemy, int materialIndex, float scale) {
    const Ref<EnemyStateManager> mind = infected.Get<EnemyStateManager>();
    mind->Init(std::move(enemy));
    SetMaterial(infected, materialIndex);
    infected.SetLocalScale(Vec3{scale});
    ++spawnedCount;
    if (missedGathering) enemyControllersList.push_back(mind->EnemyController);
}

void EnemyRespawnManager::DestroyAllRespawnPoints() {
    missedGathering = spawnedCount == 0;
    // Infected that come late still need the material lists, so nothing is cleared yet.
    if (missedGathering) return;
    for (const Ref<EnemyRespawnPoint>& point : std::exchange(enemyRespawnPoints, {})) point->GetObject().Destroy();
    zombie01Materials.clear();
    zombie03Materials.clear();
    zombieMilitaryMaterials.clear();
}

Vec3 EnemyRespawnManager::GetRandomPoint(Vec3 position, int radius) {
    // Whole metres in a square, with the upper bound left out: a radius of 5 gives offsets from -5
    // to 4.
    const Vec3 candidate = position + Vec3{Random::Range(-radius, radius), 0, Random::Range(-radius, radius)};
    // A radius of 5 searches 5, 10, 20, 40, 80 and 160 m. The start is at least 1, because
    // doubling 0 would never end the loop.
    for (auto reach = static_cast<float>(std::max(radius, 1)); reach <= WIDEST_SEARCH; reach *= 2)
        if (const std::optional<Vec3> walkable = Use<Navigation>().NearestPoint(candidate, reach)) return *walkable;
    return position;
}

bool EnemyRespawnManager::IsZombie03(std::string_view name) {
    name = WithoutClone(name);
    return name == ZOMBIE03_A || name == ZOMBIE03_F;
}

bool EnemyRespawnManager::IsSoldier(std::string_view name) {
    name = WithoutClone(name);
    return name == ZOMBIE03_J || name == ZOMBIE03_K || name == ZOMBIE03_L;
}

// A name of neither family gets the `zombie01Materials`.
const std::vector<Asset<Material>>& EnemyRespawnManager::MaterialsOf(std::string_view name) const {
    if (IsZombie03(name)) return zombie03Materials;
    return IsSoldier(name) ? zombieMilitaryMaterials : zombie01Materials;
}

int EnemyRespawnManager::GetRandomMaterialIndex(std::string_view templateName) const {
    return Random::Range(0, static_cast<int>(MaterialsOf(templateName).size()));
}

void EnemyRespawnManager::SetMaterial(const Object& infected, int materialIndex) const {
    const std::vector<Asset<Material>>& materials = MaterialsOf(infected.Name());
    if (materialIndex < 0 || materialIndex >= std::ssize(materials)) return;
    for (int child = 1; child <= LEVELS_OF_DETAIL; ++child)
        infected.Child(child)->Get<SkinnedMeshRenderer>()->SetMaterial(materials[static_cast<size_t>(materialIndex)]);
}

} // namespace kelmar
