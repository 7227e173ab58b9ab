#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {

class EnemyController;
class EnemyRespawnPoint;
struct Enemy;
struct Material;

/// Fills a zone with the infected, and keeps those switched off that no player is near.
class EnemyRespawnManager final : public Component {
public:
    /// A template's path is this + its name.
    static constexpr char TEMPLATE_FOLDER[] = "Zombies/Prefabs/";
    static constexpr char ZOMBIE03_A[] = "Zombie03_A";
    static constexpr char ZOMBIE03_F[] = "Zombie03_F";
    static constexpr char ZOMBIE03_J[] = "Zombie03_J";
    static constexpr char ZOMBIE03_K[] = "Zombie03_K";
    static constexpr char ZOMBIE03_L[] = "Zombie03_L";
    static constexpr float MIN_SCALE = 0.95f;
    static constexpr float MAX_SCALE = 1.05f;
    static constexpr int WAIT_TIME_FOR_PLAYERS_SPAWN = 10;

    /// Seconds that a gathering of the infected allows for their spawn.
    static inline int respawnDelay = WAIT_TIME_FOR_PLAYERS_SPAWN;

    void OnCreate() override;

    // Both act only on the peer that decides for the zone.

    /// An expedition's infected, unless they are there already.
    void GenerateEnemies();
    /// A horde of at least `totalAmount`, in groups, if any spawn point has one of the types.
    void GenerateEnemies(int totalAmount, int minHordeSize, int maxHordeSize, int minType, int maxType, int delay);

    /// Gives a new infected its record and its looks, on every peer.
    void SetUpInfected(Object& infected, Asset<Enemy> enemy, int materialIndex, float scale);
    /// How many this peer has set up so far.
    int SpawnedCount() const { return spawnedCount; }
    /// Should the infected be late, this waits for them, and lists them as they come.
    void DestroyAllRespawnPoints();

    int GetRandomMaterialIndex(std::string_view templateName) const;
    static bool IsZombie03(std::string_view name);
    static bool IsSoldier(std::string_view name);
    /// An index that the family's list lacks changes nothing.
    void SetMaterial(const Object& infected, int materialIndex) const;
    /// With nothing walkable within the radius, the nearest point further out.
    static Vec3 GetRandomPoint(Vec3 position, int radius);

    /// Every frame; acts once in ten seconds.
    void OptimizeEnemies();
    void ManageAgentStatusByMaster() const;
    void ManageAgentStatusByClient();
    /// The dead player watches the killer, so distances count from there. -1 changes nothing.
    void ChangeOptimizationTargetPosition(int killerActorNumber);

    /// As gathered by the player's noise: it may hold an infected twice, and the dead.
    std::vector<Ref<EnemyController>> enemyControllersList;
    std::vector<Asset<Material>> zombie01Materials, zombie03Materials, zombieMilitaryMaterials;

private:
    struct Horde {
        int totalAmount, minSize, maxSize, minType, maxType;
    };

    Routine SpawnHorde(Horde horde, int delay);
    static void ShareOut(EnemyRespawnPoint& point, int budget, const Horde& horde);
    int SpawnEntries(const EnemyRespawnPoint& point);
    void SpawnInfected(const EnemyRespawnPoint& point, const Asset<Enemy>& enemy);
    const std::vector<Asset<Material>>& MaterialsOf(std::string_view name) const;

    std::vector<Ref<EnemyRespawnPoint>> enemyRespawnPoints;
    size_t templateIndex = 0;
    int spawnedCount = 0;
    bool missedGathering = false;
    Ref<Object> targetTransform;
    Vec3 lastTargetPosition{0};
    float lastOptimizationCheckTime = 0;
};

} // namespace kelmar
