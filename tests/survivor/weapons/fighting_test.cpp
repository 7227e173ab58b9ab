/*
 * Stages short fights in the arena with spawned infected and judges them by health on both sides
 * and by handles that turn false once their object is gone. Provoke puts one infected in front of
 * the player and rouses it, and the player's health falling below 100 then tells a test that the
 * infected has come within reach. Loops reuse one game, so they put the player back at the start
 * and remove the old infected before the next case.
 */
#include <gtest/gtest.h>

#include "content/items/items.h"
#include "support/zone_game.h"
#include "survivor/throwables/landmine.h"
#include "survivor/weapons/active_weapon.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_health.h"
#include "zone/pickups/item_pickup.h"

// Against the real infected, whose limbs are thinner than a dummy's and never still.

namespace kelmar {
namespace {

using content::InfectedType;

/// It has been stung, and comes for the player from straight ahead.
Ref<EnemyController> Provoke(InfectedType type, const TestPlayer& player, float metres) {
    EnemyController& infected = SpawnInfected(type, player.Feet() + player.Avatar().Forward() * metres, 180);
    infected.TakeDamage(0, {}, false, true, false);
    return infected;
}

TEST(Fighting, AKnifeReachesWhateverIsCloseEnoughToBite) {
    ArenaGame game;
    game.player.GiveWeapon("kitchenKnife");
    for (const InfectedType type : EnumValues<InfectedType>()) {
        game.player.PlaceAt(arena::START);
        const Ref<EnemyController> infected = Provoke(type, game.player, 5);
        // The first bite is the sign that the infected is close enough, so the player must be
        // whole before the wait.
        Health() = 100;
        ASSERT_TRUE(game.RunUntil([] { return Health() < 100; }, 10, PlayedGame::LONG_FRAME));
        for (int strike = 0; strike < 3; ++strike) {
            // Both sides are healed before a strike, so that the check below sees the damage of
            // this strike alone and bites do not add up.
            infected->EnemyHealth->currentHealth = Health() = 100;
            game.player.AimAt(infected->GetObject().Position() + UP * 1.3f);
            game.player.Press(MouseButton::Left);
            ASSERT_TRUE(game.RunUntil([&] { return !game.player.Hands().isMeleeAttacking; }, 2));
            EXPECT_LT(infected->EnemyHealth->currentHealth, 100) << EnumName(type);
        }
        Kill(*infected);
    }
}

TEST(Fighting, EvenALongBarrelCanBeBroughtToBearAtArmsLength) {
    constexpr int SHOTS = 7;
    ArenaGame game;
    for (const char* const id : {"glock17", "mp5", "ak47", "spas12", "m249", "dragunov"}) {
        game.player.PlaceAt(arena::START);
        game.player.GiveWeapon(id);
        game.player.RaiseWeapon();
        const Ref<EnemyController> infected = Provoke(InfectedType::Runner, game.player, 5);
        ASSERT_TRUE(game.RunUntil([] { return Health() < 100; }, 10, PlayedGame::LONG_FRAME));

        int hits = 0;
        for (int shot = 0; shot < SHOTS; ++shot) {
            float& health = infected->EnemyHealth->currentHealth;
            // With this much health seven shots can't kill it, and a drop of any size counts as a
            // hit.
            health = infected->EnemyHealth->maxHealth = 10000;
            Health() = 100;
            const Object& chest = *infected->GetObject().FindDescendant("rig:Spine2");
            // The chest keeps moving, so the aim follows it frame by frame right up to the shot.
            for (int frame = 0; frame < 25; ++frame) {
                game.player.TurnTowards(chest.Position());
                game.RunFrames(1);
            }
            game.player.Press(MouseButton::Left);
            game.RunFrames(3);
            if (health < 10000) ++hits;
        }
        // A lunge past the muzzle spoils a shot now and then.
        EXPECT_GE(hits, 3) << id;
        infected->GetObject().Destroy();
    }
}

TEST(Fighting, NoInfectedStepsOverAMine) {
    ArenaGame game;
    for (const InfectedType type : EnumValues<InfectedType>()) {
        game.player.PlaceAt(arena::START);
        game.player.GiveItem("landmine01", 1);
        game.player.Press(Key::G, 0.4);
        game.RunFor(11, PlayedGame::LONG_FRAME);
        const Ref<Landmine> mine = Find<Landmine>();
        ASSERT_TRUE(mine);

        game.player.PlaceAt(Horizontal(mine->GetObject().Position()) - FORWARD * 10.0f);
        // The mine lies 10 m ahead of the player and the infected starts at 15 m, so its straight
        // way leads over the mine after 5 m.
        const Ref<EnemyController> infected = Provoke(type, game.player, 15);
        EXPECT_TRUE(game.SurviveUntil([&] { return !infected; }, 6)) << EnumName(type);
        ASSERT_FALSE(mine) << EnumName(type);
    }
}

TEST(Fighting, ADroppedWeaponIsClearedAwayInAHordeGame) {
    ArenaGame game(GameMode::Mode::Horde);
    game.player.GiveWeapon("glock17");
    // With dropping allowed, the second pistol pushes the first one out of the only slot for its
    // kind and onto the ground.
    game.player.Hands().PickAndEquip(std::static_pointer_cast<const Weapon>(content::LoadItem("colt1911")), 0, true);
    const Ref<ItemPickup> dropped = Find<ItemPickup>();
    const float droppedAt = Time::Now();
    // The wait may run to 250 s, past the expected 240, so a weapon that goes a little late fails
    // on the time below and not here.
    ASSERT_TRUE(game.SurviveUntil([&] { return !dropped; }, 250));
    EXPECT_NEAR(Time::Now() - droppedAt, 240, 0.2f);
}

} // namespace
} // namespace kelmar
