/*
 * Checks horde mode, first its per-round formulas and then whole rounds played in an arena. A
 * round waits out its delay, spawns its infected and counts kills down in killsTarget, which
 * starts the next round once it is used up. The cases follow that through the living infected, the
 * DynamicLoot present and the log. Horde() follows the GameEventManager singleton without a check,
 * so a game in horde mode has to be constructed first.
 */
#include "zone/horde/horde_mode.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/zone_game.h"
#include "zone/game/game_event_manager.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_respawn_point.h"
#include "zone/loot/dynamic_loot.h"

namespace kelmar {
namespace {

// Matched as a fragment of the logged message, so the cut-off first word and the two spaces before
// the round number must stay as they are.
constexpr char REPEAT_LINE[] = "tying regenerate enemies for round  1";

HordeMode& Horde() {
    return *GameEventManager::instance->hordeMode;
}

// True for any living infected, stragglers included, so it can signal a new spawn only when the
// arena was empty before.
bool HasSpawned() {
    return !LivingInfected().empty();
}

TEST(Horde, RoundsGrowByTheTable) {
    struct Row {
        int round, total, minSize, maxSize, minType, delay;
    };
    // The rows sit around the limits: the largest horde is round + 15 until it stops at 40 in
    // round 25, and the total is 4 per round from there, 160 in round 40, but 300 and not 320 in
    // round 80.
    for (const Row row :
         {Row{1, 5, 9, 16, 1, 25}, Row{2, 6, 8, 17, 1, 25}, Row{9, 27, 5, 24, 1, 25}, Row{10, 33, 5, 25, 1, 35},
          Row{12, 39, 5, 27, 1, 35}, Row{15, 52, 5, 30, 1, 40}, Row{20, 74, 5, 35, 1, 45}, Row{25, 100, 5, 40, 1, 50},
          Row{40, 160, 5, 40, 2, 50}, Row{60, 240, 5, 40, 3, 50}, Row{80, 300, 5, 40, 3, 50}}) {
        SCOPED_TRACE(row.round);
        EXPECT_EQ(HordeMode::CalculateTotalAmountForRound(row.round), row.total);
        EXPECT_EQ(HordeMode::CalculateMinHordeSizeForRound(row.round), row.minSize);
        EXPECT_EQ(HordeMode::CalculateMaxHordeSizeForRound(row.round), row.maxSize);
        EXPECT_EQ(HordeMode::CalculateMinTypeForRound(row.round), row.minType);
        EXPECT_EQ(HordeMode::CalculateDelayForRound(row.round), row.delay);
    }
}

TEST(Horde, ARoundEndsOnceAndAQuickOneIsNotSpawnedAgain) {
    ArenaGame game(GameMode::Mode::Horde);
    LogCapture log;
    EXPECT_EQ(FindAll<DynamicLoot>().size(), 1u);
    // Round 1 has a delay of 25 s, so nothing may stand at 24 s and the horde must come within the
    // next 2 s.
    game.RunFor(24, TestGame::LONG_FRAME);
    EXPECT_FALSE(HasSpawned());
    ASSERT_TRUE(game.SurviveUntil(HasSpawned, 2));
    EXPECT_EQ(Horde().killsTarget, 5);

    // Two more than the target, so that two die between the rounds.
    for (int i = 0; i < 2; ++i) SpawnInfected(content::InfectedType::Walker, arena::WALL + FORWARD * 5.0f);
    for (const Ref<EnemyController>& infected : LivingInfected()) Kill(*infected);
    // Seven deaths against a target of 5 leave -2. The two kills past zero must not end another
    // round, which the round number 2 below confirms.
    EXPECT_EQ(Horde().killsTarget, -2);

    ASSERT_TRUE(game.SurviveUntil(HasSpawned, 26));
    EXPECT_EQ(Horde().round, 2);
    EXPECT_EQ(FindAll<DynamicLoot>().size(), 2u);
    EXPECT_FALSE(log.Contains(REPEAT_LINE));
}

TEST(Horde, ASpawnThatMadeNothingIsRepeatedWithoutAnAirDrop) {
    ArenaGame game(GameMode::Mode::Horde);
    LogCapture log;
    const std::vector<Ref<EnemyRespawnPoint>> points = FindAll<EnemyRespawnPoint>();
    const std::vector<EnemyRespawn> entries = points[0]->enemyRespawn;
    // With just the first entry left at both points the spawn yields no infected, which is what
    // makes the mode repeat it.
    for (const Ref<EnemyRespawnPoint>& point : points) point->enemyRespawn.resize(1);

    ASSERT_TRUE(game.SurviveUntil([&] { return log.Contains(REPEAT_LINE); }, 36));
    EXPECT_FALSE(HasSpawned());
    // One restored point is enough to bring the whole round of 5.
    points[0]->enemyRespawn = entries;
    ASSERT_TRUE(game.SurviveUntil(HasSpawned, 26));
    EXPECT_EQ(LivingInfected().size(), 5u);
    EXPECT_EQ(FindAll<DynamicLoot>().size(), 1u);
}

TEST(Horde, ARepeatedSpawnSetsTheKillTargetAgain) {
    ArenaGame game(GameMode::Mode::Horde);
    LogCapture log;
    ASSERT_TRUE(game.SurviveUntil(HasSpawned, 26));
    const std::vector<Ref<EnemyController>> firstRound = LivingInfected();
    std::vector<Ref<EnemyController>> stragglers;
    for (int i = 0; i < 2; ++i)
        stragglers.push_back(SpawnInfected(content::InfectedType::Walker, arena::WALL + FORWARD * 5.0f));
    const std::vector<Ref<EnemyRespawnPoint>> points = FindAll<EnemyRespawnPoint>();
    const std::vector<EnemyRespawn> entries = points[0]->enemyRespawn;
    for (const Ref<EnemyRespawnPoint>& point : points) point->enemyRespawn.resize(1);
    for (const Ref<EnemyController>& infected : firstRound) Kill(*infected);
    ASSERT_EQ(Horde().round, 2);

    // A straggler of the first round dies after the second's kill target came, while its spawn is repeated.
    ASSERT_TRUE(game.SurviveUntil([&] { return log.Contains("tying regenerate enemies for round  2"); }, 36));
    EXPECT_EQ(Horde().killsTarget, 6);
    Kill(*stragglers[0]);
    EXPECT_EQ(Horde().killsTarget, 5);
    points[0]->enemyRespawn = entries;
    // One straggler is still alive, so HasSpawned would be true at once; more than one means that
    // the horde has come.
    ASSERT_TRUE(game.SurviveUntil([] { return LivingInfected().size() > 1; }, 26));
    // Six of round 2 and the remaining straggler. The target is back at 6 although the other
    // straggler's death had lowered it to 5.
    EXPECT_EQ(LivingInfected().size(), 7u);
    EXPECT_EQ(Horde().killsTarget, 6);
}

TEST(Horde, TheLargestRoundSpawnsWholeAndIsSentToTheAirDrop) {
    ArenaGame game(GameMode::Mode::Horde, 80);
    ASSERT_TRUE(game.SurviveUntil(HasSpawned, 51));
    game.RunFor(1.2);

    const std::vector<Ref<EnemyController>> horde = LivingInfected();
    EXPECT_EQ(horde.size(), 300u);
    EXPECT_EQ(Horde().killsTarget, 300);
    for (const Ref<EnemyController>& infected : horde) {
        ASSERT_EQ(infected->patrolPivot, GameEventManager::instance->nextAirDropLandingPos);
        ASSERT_EQ(infected->chaseTime, 120);
        // Sizes vary by up to 0.05 around 1; the extra 0.0001 allows for float rounding.
        ASSERT_NEAR(infected->GetObject().LocalScale().y, 1, 0.0501f);
    }
}

} // namespace
} // namespace kelmar
