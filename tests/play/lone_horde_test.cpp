/*
 * Fights three horde rounds by aiming and firing, loots the air drop of the first, then dies and
 * asks the backend which level was kept. In each round the player stands by the drop, waits for
 * the kill target and shoots the nearest infected until the round number moves on. The targets are
 * summed along the way and compared with the kill statistics, and a second sign-in to the same
 * account reads the final result.
 */
#include <gtest/gtest.h>

#include "platform/navigation/navigation.h"
#include "platform/storage/device.h"
#include "shelter/stash/shelter_stash.h"
#include "support/backend_player.h"
#include "support/zone_game.h"
#include "survivor/movement/player_state_manager.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/horde/horde_mode.h"
#include "zone/infected/enemy_controller.h"
#include "zone/loot/dynamic_container.h"

namespace kelmar {
namespace {

constexpr int ROUNDS = 3;

// One sum per item id, so it does not matter how the loot is split into stacks.
std::map<std::string, int> Carried(const TestPlayer& player) {
    return Totals(ShelterStash(player.Avatar().Get<PlayerStateManager>()).GetCurrentLoot());
}

// Gives an empty Ref when none is alive, which the round loop takes as a reason to keep waiting.
Ref<EnemyController> Nearest(Vec3 place) {
    Ref<EnemyController> nearest;
    for (const Ref<EnemyController>& infected : LivingInfected())
        if (!IsDead(infected) && (!nearest || Distance(infected->GetObject().Position(), place) <
                                                  Distance(nearest->GetObject().Position(), place)))
            nearest = infected;
    return nearest;
}

/// A few steps from where the round's air drop comes down, which is where its infected gather.
void StandByTheDrop(TestPlayer& player) {
    const Vec3 landing = GameEventManager::instance->nextAirDropLandingPos;
    // Tries eight directions, 45 degrees apart and 7 away from the landing place, and takes the
    // first with walkable ground within 2. The failure at the end only leaves this function, so
    // the caller has to check for it.
    for (int bearing = 0; bearing < 360; bearing += 45) {
        const Vec3 wanted = landing + Euler(0, static_cast<float>(bearing), 0) * FORWARD * 7.0f;
        const std::optional<Vec3> ground = Use<Navigation>().NearestPoint(wanted, 2);
        if (!ground) continue;
        player.PlaceAt(*ground, HeadingTo(*ground, landing));
        return;
    }
    FAIL() << "no ground beside the air drop";
}

TEST(LoneHorde, IsFoughtByAimAndFireItsAirDropLootedAndItsRoundKept) {
    ZoneGame game;
    BackendPlayer witness(TheWorld(), game.backend.NewTransport(), TestBackend::TITLE_ID);
    ASSERT_EQ(witness.SignInAsGuest(Use<Device>().identifier).error, 0);
    game.Enter(Scenes::Scene::Scene_Horde_01);
    TestPlayer& player = game.player;
    player.GiveWeapon("ak47");
    TestPlayer::GiveItem("mm762", 300);

    const HordeMode& horde = *GameEventManager::instance->hordeMode;
    // Taken before the fighting, so that it still means the first round's drop at the end. It
    // tests false once the drop is gone.
    const Ref<DynamicContainer> firstDrop = Find<DynamicContainer>();
    ASSERT_TRUE(firstDrop) << "a round opens with an air drop";
    int roundTotals = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        ASSERT_EQ(horde.round, round);
        ASSERT_NO_FATAL_FAILURE(StandByTheDrop(player));
        // The target stays at zero until the round's horde is set, so its size can be checked only
        // after this wait.
        ASSERT_TRUE(game.SurviveUntil([&] { return horde.killsTarget > 0; }, 60)) << "round " << round;
        EXPECT_EQ(horde.killsTarget, HordeMode::CalculateTotalAmountForRound(round));
        // Added before the first shot of the round, while it is still the full number.
        roundTotals += horde.killsTarget;
        // Only a new round ends this loop normally. Finding a target may take 10 seconds and
        // shooting it 60, and running over either ends the test.
        while (horde.round == round) {
            Ref<EnemyController> next;
            // A horde comes in groups, over several frames.
            const bool found = game.SurviveUntil(
                [&] {
                    next = Nearest(player.Feet());
                    return static_cast<bool>(next);
                },
                10);
            ASSERT_TRUE(found) << "round " << round << " ran out of infected with " << horde.killsTarget << " to go";
            ASSERT_TRUE(ShootDown(game, next, 60)) << "round " << round;
            game.RunFrames(2);
        }
        EXPECT_EQ(horde.round, round + 1);
    }
    EXPECT_EQ(GameManager::newPlayerStatistics.zombiesKilled, roundTotals);
    // One infected can take several hits and some shots miss, so hits are at least the kills and
    // shots at least the hits.
    EXPECT_GE(GameManager::newPlayerStatistics.enemiesHit, roundTotals);
    EXPECT_GE(GameManager::newPlayerStatistics.shotsFired, GameManager::newPlayerStatistics.enemiesHit);

    ASSERT_TRUE(firstDrop) << "a horde's air drop stays for ten minutes after it lands";
    // The contents and what the player carries are both noted before the drop is opened, because
    // looting changes both. Counting only now also leaves out the rounds already fired.
    const std::map<std::string, int> dropped = Totals(firstDrop->itemsInContainer);
    ASSERT_FALSE(dropped.empty());
    std::map<std::string, int> expected = Carried(player);
    for (const auto& [id, amount] : dropped) expected[id] += amount;
    ASSERT_TRUE(PlaceBeside(player, *firstDrop));
    ASSERT_TRUE(OpenByHand(game, player, *firstDrop));
    EXPECT_TRUE(player.ui.IsShown("LootWindow"));
    TakeEverything(game, player);
    EXPECT_FALSE(firstDrop) << "an emptied air drop goes";
    EXPECT_EQ(Carried(player), expected);

    KillLocalPlayer();
    ASSERT_TRUE(game.RunUntil([&] { return player.ui.CanPress("ExitButton"); }, 10, TestGame::LONG_FRAME));
    player.ui.Press("ExitButton");
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    const BackendPlayer::Outcome statistics = witness.Ask(&Backend::GetStatistics);
    ASSERT_EQ(statistics.error, 0);
    // Three rounds were cleared and the player died in the fourth, so the level kept is 4.
    EXPECT_EQ(statistics.value["MaxHordeLevel01"].AsInt(), ROUNDS + 1);
}

} // namespace
} // namespace kelmar
