/*
 * Checks who hears a noise and how exactly they locate it, both by spreading one directly and by
 * firing weapons. An infected that has heard takes a way point at or near the player's feet, so
 * the tests read that instead of waiting for it to walk.
 */
#include "survivor/stats/player_noise.h"

#include <gtest/gtest.h>

#include "support/zone_game.h"
#include "survivor/movement/player_animator.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/infected/enemy_controller.h"

namespace kelmar {
namespace {

class Noise : public testing::Test, public ArenaGame {
protected:
    /// To the player's right and looking away, so that it can only hear.
    EnemyController& Listener(float metres, int patrolRadius = 100) {
        EnemyController& infected = SpawnInfected(content::InfectedType::Shambler, player.Feet() + RIGHT * metres, 90);
        infected.patrolRadius = patrolRadius;
        return infected;
    }

    float Error(const EnemyController& infected) const { return Distance(infected.wayPoint, player.Feet()); }
};

TEST_F(Noise, ReachesTheLivingWithinItsRangeAlsoPastOneThatIsGone) {
    // The noise has to pass over this destroyed one and still reach those that follow.
    Listener(10).GetObject().Destroy();
    const EnemyController& near = Listener(11);
    // With a patrol radius of 6 it hears the noise but gets only a rough place, within 7 metres.
    const EnemyController& unsure = Listener(11.5f, 6);
    const EnemyController& far = Listener(13);
    RunFrames(1);

    PlayerNoise::SpreadNoise(12);
    EXPECT_LT(Error(near), 1);
    EXPECT_NE(unsure.wayPoint, near.wayPoint);
    EXPECT_LT(Error(unsure), 7);
    EXPECT_EQ(far.wayPoint, Vec3{0});
}

TEST_F(Noise, AShotCarriesAsFarAsItsWeaponSays) {
    const EnemyController& infected = Listener(25);
    // The quiet weapon comes first, because a way point set by the ak47 would remain and spoil the
    // check for the mac10.
    for (const auto& [weapon, isHeard] : {std::pair{"mac10", false}, {"ak47", true}}) {
        // With one round loaded, the half-second press makes exactly one shot.
        const WeaponShooting& gun = player.GiveWeapon(weapon, 1);
        player.Press(MouseButton::Left, 0.5);
        ASSERT_EQ(gun.ammoCount, 0);
        EXPECT_EQ(Error(infected) < 1, isHeard) << weapon;
    }
}

} // namespace
} // namespace kelmar
