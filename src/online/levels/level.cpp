#include "online/levels/level.h"

#include "online/backend/backend_manager.h"

namespace kelmar {
namespace {

int StoredExperience() {
    const Ref<BackendManager> backend = BackendManager::instance;
    return backend ? backend->PlayerData.playerStatistics.playerExperience : 0;
}

} // namespace

float Level::ProgressThrough(int level, int points) {
    return static_cast<float>(points - GetExperienceTargetByLevel(level - 1)) / EXPERIENCE_PER_LEVEL;
}

Level::Level() : experience(StoredExperience()) {
    BackendManager::OnPlayerDataChanges.Subscribe(this, &Level::UpdateValues);
}

void Level::UpdateValues() {
    const int levelBefore = GetLevelNumber();
    experience = StoredExperience();
    // The backend works out by the player's level which items the trader may sell. The copy fetched at the sign-in
    // would keep what this level unlocks locked until the next sign-in, though the summary has just listed it.
    if (GetLevelNumber() > levelBefore) BackendManager::instance->GetLiveData();
}

} // namespace kelmar
