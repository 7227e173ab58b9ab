/*
 * Plays single infected against a player in an arena to check how they sense, chase, strike,
 * patrol, hear and die, then checks the spawner that fills a zone. An infected is placed with
 * SpawnInfected, time is run, and the outcome is read from its controller, its state manager or
 * the player's health. Many checks bracket a limit, with one value just inside it and one just
 * outside. Positions are in metres, with FORWARD pointing north.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "support/sound_log.h"
#include "support/zone_game.h"
#include "survivor/ragdoll/ragdoll.h"
#include "survivor/stats/player_noise.h"
#include "zone/game/game_manager.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_health.h"
#include "zone/infected/enemy_respawn_manager.h"
#include "zone/infected/enemy_respawn_point.h"
#include "zone/infected/enemy_state_manager.h"

namespace kelmar {
namespace {

using content::InfectedType;

// Turns the current state into its name, so that it can be compared with the constants of
// EnemyStateManager.
std::string_view StateOf(const EnemyController& infected) {
    const Ref<EnemyStateManager> mind = infected.GetObject().Get<EnemyStateManager>();
    return mind->GetState(mind->currentState);
}

TEST(Infected, SeeWhatIsBeforeThemAndSenseWhatIsCloseBehind) {
    ArenaGame game;
    struct Case {
        const char* what;
        Vec3 player;
        /// It stands this far to the north of the player.
        float distance;
        float heading;
        bool seen;
    };
    const Vec3 behindWall = arena::WALL - FORWARD * 3.0f;
    // The infected stands north of the player, so heading 0 looks away and 180 looks straight at
    // the player. 125 is 55 degrees off that line and seen, 115 is 65 degrees off and not, which
    // puts the edge of its view between the two. Likewise 1.9 m and 2.1 m enclose the distance at
    // which it senses a player behind it.
    for (const Case& each :
         {Case{"close behind", arena::START, 1.9f, 0, true}, Case{"behind", arena::START, 2.1f, 0, false},
          Case{"in the open", arena::START, 6, 180, true}, Case{"behind a wall", behindWall, 6, 180, false},
          Case{"at the edge of its view", arena::START, 6, 125, true},
          Case{"beside its view", arena::START, 6, 115, false}, Case{"too far", arena::START, 11.5f, 180, false}}) {
        game.player.PlaceAt(each.player);
        game.RunFrames(5);
        EnemyController& infected =
            SpawnInfected(InfectedType::Shambler, each.player + FORWARD * each.distance, each.heading);
        game.RunFrames(5);
        EXPECT_EQ(infected.isChasing, each.seen) << each.what;
        // Removed before the next case, so that a single infected is there to notice the player.
        infected.GetObject().Destroy();
    }
}

TEST(Infected, ComeRoundAWallWhenHitAndStrikeAtTheirOwnPace) {
    ArenaGame game;
    SoundLog sounds(TheWorld());
    game.player.PlaceAt(arena::WALL - FORWARD * 3.0f);
    EnemyController& infected = SpawnInfected(InfectedType::Brute, arena::WALL + FORWARD * 3.0f);
    game.RunFor(0.5);
    // The wall hides the player, so it is the hit that sets the infected off.
    infected.TakeDamage(25, FORWARD, false, true, false);
    EXPECT_EQ(infected.EnemyHealth->currentHealth, 75);

    ASSERT_TRUE(game.RunUntil([] { return Health() < 100; }, 10));
    EXPECT_EQ(Health(), 100 - infected.enemy->attackDamage);
    // The first strike has just landed. Two more intervals, with 0.2 s to spare, bring the count
    // to three and leave no time for a fourth.
    game.RunFor(infected.enemy->timeBetweenAttacks * 2 + 0.2f);
    EXPECT_EQ(Health(), 100 - infected.enemy->attackDamage * 3);
    EXPECT_EQ(sounds.Count("Zombie hit"), 3);
}

TEST(Infected, GiveUpAChaseAndPatrolWhereItEnded) {
    ArenaGame game;
    EnemyController& infected = SpawnInfected(InfectedType::Shambler, arena::START + FORWARD * 8.0f, 180);
    game.RunFor(1);
    game.player.PlaceAt({98, 0, 8});
    // One second of the chase has passed, so this stops at chaseTime - 0.5 s, still chasing. The
    // next second ends at chaseTime + 0.5 s, when it must have given up.
    game.RunFor(infected.chaseTime - 1.5, TestGame::LONG_FRAME);
    EXPECT_EQ(StateOf(infected), EnemyStateManager::CHASE_STATE);
    game.RunFor(1, TestGame::LONG_FRAME);
    EXPECT_EQ(StateOf(infected), EnemyStateManager::IDLE_STATE);

    const Vec3 pivot = infected.patrolPivot;
    // It was spawned 8 m from the start, so a pivot more than 10 m away cannot be the place where
    // it was spawned.
    EXPECT_GT(Distance(pivot, arena::START), 10);
    EXPECT_TRUE(game.SurviveUntil([&] { return Distance(infected.GetObject().Position(), pivot) > 3; }, 60));
    EXPECT_TRUE(game.SurviveUntil([&] { return StateOf(infected) == EnemyStateManager::IDLE_STATE; }, 30));
}

TEST(Infected, WalkToANoise) {
    ArenaGame game;
    const Object& source = TheWorld().Create("Noise", {{20, 0, 50}});
    EnemyController& infected = SpawnInfected(InfectedType::Walker, source.Position() + FORWARD * 9.0f);
    game.RunFrames(2);
    // The infected is 9 m from the source, within the 12 given here, and should end up almost on
    // top of it.
    PlayerNoise::SpreadNoise(12, FindByName("Noise"));
    EXPECT_TRUE(
        game.SurviveUntil([&] { return Distance(infected.GetObject().Position(), source.Position()) < 1.5f; }, 15));
}

TEST(Infected, LeaveABodyUnlessTheyDieOutOfRange) {
    ArenaGame game;
    game.player.PlaceAt({98, 0, 8});
    const Ref<EnemyController> near = SpawnInfected(InfectedType::Shambler, {70, 0, 8});
    // About 112 m from the player, while the other is 28 m away; just this one gets switched off.
    const Ref<EnemyController> far = SpawnInfected(InfectedType::Shambler, {5, 0, 70});
    ASSERT_TRUE(game.SurviveUntil([&] { return !far->GetStatus(); }, 11));
    EXPECT_TRUE(near->GetStatus());
    game.RunFor(0.2);
    const Vec3 frozenAt = far->GetObject().Position();
    game.RunFor(15, TestGame::LONG_FRAME);
    // Compared exactly, because an infected that is switched off must not move at all, even over
    // 15 s.
    EXPECT_EQ(far->GetObject().Position(), frozenAt);

    Kill(*far);
    EXPECT_TRUE(FindAll<Ragdoll>().empty());
    near->TakeDamage(25, FORWARD, true, true, false);
    near->TakeDamage(25, FORWARD, true, true, false);
    EXPECT_EQ(FindAll<Ragdoll>().size(), 1u);
    // Both deaths count as kills, though the one out of range left no ragdoll.
    EXPECT_EQ(GameManager::newPlayerStatistics.zombiesKilled, 2);
    game.RunFrames(1);
    EXPECT_FALSE(near || far);
}

TEST(InfectedSpawner, FillsAnExpeditionOnceDyesByFamilyAndFindsGroundBeyondItsRadius) {
    ArenaGame game;
    GameManager::instance->EnemyRespawnManager->GenerateEnemies();
    // An exact count, so a fill that ran twice and doubled the infected would fail here.
    EXPECT_EQ(std::ssize(LivingInfected()), arena::INFECTED);

    const EnemyRespawnManager& spawner = *GameManager::instance->EnemyRespawnManager;
    for (const auto family : EnumValues<content::InfectedFamily>())
        for (const Asset<Template>& body : content::LoadInfectedTemplates(family)) {
            const Object& infected = Instantiate(*body);
            spawner.SetMaterial(infected, 1);
            EXPECT_EQ(infected.Child(3)->Get<ModelRenderer>()->GetMaterial(),
                      content::LoadInfectedMaterials(family)[1]);
        }

    // The search starts 30 m west of the expected place with a radius of 2, so it has to widen
    // well past that radius before it meets ground near x = 0.
    const Vec3 found = EnemyRespawnManager::GetRandomPoint({-30, 0, 50}, 2);
    EXPECT_LT(Distance(found, {0, 0, 50}), 3.5f);
}

TEST(InfectedSpawner, TakesEachPointsTemplatesInTurnOnOneCountAndVariesTheirSize) {
    // Its two spawn points, well before its first round.
    ArenaGame game(GameMode::Mode::Horde);
    const std::vector<Ref<EnemyRespawnPoint>> points = FindAll<EnemyRespawnPoint>();
    ASSERT_GE(points.size(), 2u);
    // Emptying the entries first leaves the two amounts set below as the sole source of infected.
    for (const Ref<EnemyRespawnPoint>& point : points)
        for (EnemyRespawn& entry : point->enemyRespawn) entry.amount = 0;
    const std::vector<Asset<Template>> workers = content::LoadInfectedTemplates(content::InfectedFamily::Worker);
    const std::vector<Asset<Template>> soldiers = content::LoadInfectedTemplates(content::InfectedFamily::Military);
    points[0]->templates = {workers[0], workers[1]};
    points[0]->enemyRespawn.at(0).amount = 3;
    points[1]->templates = soldiers;
    points[1]->enemyRespawn.at(0).amount = 2;

    GameManager::instance->EnemyRespawnManager->GenerateEnemies();
    std::vector<std::string> names;
    for (const Ref<EnemyController>& infected : LivingInfected()) {
        names.push_back(infected->GetObject().Name());
        const Vec3 scale = infected->GetObject().LocalScale();
        EXPECT_TRUE(scale.x >= 0.95f && scale.x <= 1.05f && scale.y == scale.x && scale.z == scale.x) << scale.x;
    }
    const auto clone = [](const Asset<Template>& body) { return body->name + "(Clone)"; };
    // One index serves both points: it is stepped before use and goes back to 0 at the end of the
    // current list. With two workers it gives 1, 0, 1; the soldiers then carry on at 2 and wrap to
    // 0, instead of starting afresh.
    EXPECT_EQ(names, (std::vector{clone(workers[1]), clone(workers[0]), clone(workers[1]), clone(soldiers[2]),
                                  clone(soldiers[0])}));
}

} // namespace
} // namespace kelmar
