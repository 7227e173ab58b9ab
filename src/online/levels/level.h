#pragma once

#include <algorithm>

#include "platform/core/ref.h"

namespace kelmar {

/// The player's experience as the backend has it, and the level that follows from it. Levels count from 0 here, and
/// from 1 on the screen.
///
/// The level is worked out from the experience whenever it is asked for, not once when the record is made: the
/// answer that stores a game's experience may come after the shelter has started, and a level fixed before it would
/// stay at the old one for the whole visit, on the top bar and in the unlocks that the summary lists.
class Level final : public Referable {
public:
    static constexpr int maxLevel = 99;
    static constexpr int maxExperience = 396'000;
    static constexpr int EXPERIENCE_PER_LEVEL = maxExperience / maxLevel;

    static constexpr int GetLevelByExperience(int points) {
        return std::clamp(points, 0, maxExperience) / EXPERIENCE_PER_LEVEL;
    }
    /// The experience at which that level ends; 0 for level -1.
    static constexpr int GetExperienceTargetByLevel(int level) { return (level + 1) * EXPERIENCE_PER_LEVEL; }
    /// How far `points` are through that level: 0 at its start, 1 at its end.
    static float ProgressThrough(int level, int points);

    Level();

    /// Follows the player data. A level-up fetches the live data again.
    void UpdateValues();

    int GetLevelNumber() const { return GetLevelByExperience(experience); }
    int GetExperience() const { return experience; }
    float GetExperienceNormalized() const { return ProgressThrough(GetLevelNumber(), experience); }
    /// Everybody is matched with everybody.
    int GetMatchmakingLevel() const { return 1; }

private:
    int experience = 0;
};

} // namespace kelmar
