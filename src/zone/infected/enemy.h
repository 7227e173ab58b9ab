#pragma once

#include <string>
#include <vector>

#include "platform/core/record.h"
#include "platform/core/resources.h"

namespace kelmar {

struct SoundClip;

/// One type of infected, in metres, seconds and degrees.
struct Enemy {
    /// A record's path is this + its name.
    static constexpr char FOLDER[] = "Zombies/ZombieScriptables/";

    std::string name;
    float patrolSpeed = 0.5f;
    float chaseSpeed = 2;
    int animationType = 0;
    /// It rests for at least `minTime`, and for less than `maxTime`.
    int minTime = 3;
    int maxTime = 15;
    /// The length of a patrol step, and how far from its pivot a patrol may lead.
    int patrolRadius = 7;
    int areaRadius = 30;
    /// It gives up when its target has been out of reach for this long.
    int chaseTime = 10;
    int viewDistance = 7;
    /// To either side.
    int fov = 50;
    float timeBetweenAttacks = 1.5f;
    float attackDamage = 15;
    std::vector<Asset<SoundClip>> patrolAudioClips, chaseAudioClips;
    /// The pause between two idle voices.
    float minSoundInterval = 1;
    float maxSoundInterval = 3;
    /// Of two that meet, the higher number gives way.
    int agentPriority = 0;

    KELMAR_FIELDS(name, patrolSpeed, chaseSpeed, animationType, minTime, maxTime, patrolRadius, areaRadius, chaseTime,
                  viewDistance, fov, timeBetweenAttacks, attackDamage, minSoundInterval, maxSoundInterval,
                  agentPriority)
};

} // namespace kelmar
