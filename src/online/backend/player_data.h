#pragma once

#include <string>
#include <vector>

#include "online/backend/backend_data.h"
#include "online/backend/player_statistics.h"
#include "platform/backend/backend_records.h"

namespace kelmar {

/// The mirror of what the backend keeps of the player who is signed in.
struct PlayerData {
    void Reset() { *this = {}; }

    std::string nickname;
    /// By which friends know the player.
    std::string backendId;
    /// By which groups and the relay know the player.
    std::string playerTitleId;
    /// Empty for a guest.
    std::string email;
    int kelmarCoins = 0;
    int kelmarPoints = 0;
    PlayerStatistics playerStatistics;
    BackendData::Loot shelterStashLoot;
    /// The cosmetic variants that the player owns.
    std::vector<OwnedItem> inventory;
};

} // namespace kelmar
