#pragma once

#include <array>

#include "services/backend/rules/call.h"

namespace kelmar::services {

struct Statistic {
    const char* name;
    /// Its key in a function's result.
    const char* resultKey;
    /// The best of all games, where the others are sums.
    bool isRecord = false;
};

inline constexpr const char* EXPERIENCE = "PlayerExperience";

inline constexpr std::array<Statistic, 10> STATISTICS{{
    {EXPERIENCE, "playerExperienceValue"},
    {"ShotsFired", "shotsFiredValue"},
    {"EnemiesHit", "enemiesHitValue"},
    {"PlayersKilled", "playersKilledValue"},
    {"ZombiesKilled", "zombiesKilledValue"},
    {"HeadShots", "headShotsValue"},
    {"TotalEncounters", "totalEncountersValue"},
    {"SafeReturns", "safeReturnsValue"},
    {"MaxHordeLevel01", "maxHordeLevel01Value", true},
    {"MaxHordeLevel02", "maxHordeLevel02Value", true},
}};

/// A JSON object with the count of every stash id.
std::string StashText(const Call& call);
/// From 1, as the player sees it.
int LevelOf(const Call& call);
/// Whether the player has that cosmetic variant, bought or from the start.
bool Owns(const Call& call, const std::string& itemId);

UserData GetUserData(const Call& call, const requests::GetUserData& request);
Possessions GetInventory(const Call& call, const requests::GetInventory& request);
std::vector<CatalogItem> GetCatalog(const Call& call, const requests::GetCatalog& request);
StatisticValues GetStatistics(const Call& call, const requests::GetStatistics& request);

} // namespace kelmar::services
