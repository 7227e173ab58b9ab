#pragma once

#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace kelmar {

class GameEventManager;

/// One horde run. Every peer counts the deaths and the rounds itself; the master spawns, and sets each kill target.
class HordeMode {
public:
    static constexpr int MAX_TYPE = 6;
    /// Far beyond any run, and low enough that no formula overflows on what a room claims.
    static constexpr int LAST_FIRST_ROUND = 100'000;

    /// Its routines run on `matchEvents`, which owns it.
    HordeMode(GameEventManager& matchEvents, int firstRound)
        : initialRound(firstRound), round(firstRound), events(matchEvents) {}

    void Init() { InitNewHorde(round); }
    void InitNewHorde(int newRound);
    static void OnNewRoundSet(int newRound);
    void GenerateEnemiesForRound(int forRound, bool airdropIncluded);
    void OnNewKillsTargetSet(int target);
    void OnInfectedDead();
    static void SetHordeTarget(Vec3 targetPos);
    /// On a new master: spawns the round if its delay is over and the old master did not.
    void TakeOver();

    static int CalculateTotalAmountForRound(int round);
    static int CalculateMinHordeSizeForRound(int round);
    static int CalculateMaxHordeSizeForRound(int round);
    static int CalculateMinTypeForRound(int round);
    /// Seconds.
    static int CalculateDelayForRound(int round);

    int initialRound;
    int round;
    /// Infected still to kill. Survivors of an earlier round take it below 0.
    int killsTarget = 0;

private:
    Routine RunRound(int forRound);
    void SpawnRound();
    bool HasRoundSpawned() const;

    GameEventManager& events;
    /// The spawner's count when the round was announced.
    int spawnedBeforeRound = 0;
    bool isSpawnDue = false;
    bool hasKillsTarget = false;
    /// A repeated spawn sets the round's kill target again.
    bool resendsKillsTarget = false;
};

} // namespace kelmar
