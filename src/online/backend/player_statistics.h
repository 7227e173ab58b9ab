/*
 * Keeps a player's counts as plain integers, listed as record fields, and works out the accuracy
 * from two of them on demand, so that no ratio is stored.
 */
#pragma once

#include <algorithm>

#include "platform/core/record.h"

namespace kelmar {

/// A player's stored totals, or one game's counts.
struct PlayerStatistics {
    /// Hits over shots, 0..1.
    float GetAccuracy() const {
        // No shots give 0 instead of a division by zero. 3 hits over 4 shots give 0.75.
        return shotsFired > 0 ? std::min(static_cast<float>(enemiesHit) / static_cast<float>(shotsFired), 1.0f) : 0;
    }

    int playerExperience = 0;
    int shotsFired = 0;
    int enemiesHit = 0;
    int playersKilled = 0;
    int zombiesKilled = 0;
    int headShots = 0;
    int totalEncounters = 0;
    int safeReturns = 0;
    int maxHordeLevel01 = 0;
    int maxHordeLevel02 = 0;
    KELMAR_FIELDS(playerExperience, shotsFired, enemiesHit, playersKilled, zombiesKilled, headShots, totalEncounters,
                  safeReturns, maxHordeLevel01, maxHordeLevel02)
};

} // namespace kelmar
