#include <gtest/gtest.h>

#include "content/maps/shelter_layout.h"
#include "support/test_player.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/weapon_shooting.h"

namespace kelmar {
namespace {

namespace camp = content::camp;

class SurvivorScreenshots : public testing::Test, public ShelterGame {
protected:
    SurvivorScreenshots() : ShelterGame({.draws = true}) {}

    static Vec3 InCamp(Vec2 point, float height = 0) {
        return {camp::MIDDLE.x + point.x, height, camp::MIDDLE.y + point.y};
    }

    /// Until the pick-ups' lines have left the log.
    void Settle() { RunFor(6, LONG_FRAME); }

    void StepUpToTheRange(std::string_view weapon) {
        player.GiveWeapon("glock17");
        player.GiveWeapon(weapon);
        player.PlaceAt(InCamp({9.5f, -7}), 90);
        Settle();
    }
};

TEST_F(SurvivorScreenshots, ThirdPerson) {
    for (const char* id : {"glock17", "awp", "ak47"}) player.GiveWeapon(id);
    player.GiveItem("m26", 2);
    Settle();
    player.Hold(Key::W);
    RunFor(0.7);
    SaveScreenshot("third-person");
}

TEST_F(SurvivorScreenshots, Sights) {
    StepUpToTheRange("ak47");
    player.LookDownSights();
    player.AimAt(InCamp({28, -7}, 1.3f));
    RunFor(0.5);
    SaveScreenshot("sights");
}

TEST_F(SurvivorScreenshots, Scope) {
    StepUpToTheRange("dragunov");
    player.LookDownSights();
    player.AimAt(InCamp({28, -7}, 1.3f));
    RunFor(0.5);
    SaveScreenshot("scope");
}

TEST_F(SurvivorScreenshots, Prone) {
    StepUpToTheRange("ak47");
    player.TakeStance(PlayerAnimator::POSE_PRONE);
    player.RaiseWeapon();
    RunFor(0.5);
    SaveScreenshot("prone");
}

TEST_F(SurvivorScreenshots, Firing) {
    StepUpToTheRange("ak47");
    player.RaiseWeapon();
    player.AimAt(InCamp({28, -7}, 0.8f));
    const WeaponShooting& rifle = player.HeldWeapon();
    const int lastRound = rifle.ammoCount - 4;
    player.Hold(MouseButton::Left);
    ASSERT_TRUE(RunUntil([&] { return rifle.ammoCount == lastRound; }, 2));
    SaveScreenshot("firing");
}

TEST_F(SurvivorScreenshots, Ragdoll) {
    player.GiveItem("mm762", 30);
    Settle();
    player.Controller().TakeDamage(30, FORWARD, true, false, false);
    RunFor(3);
    SaveScreenshot("ragdoll");
}

} // namespace
} // namespace kelmar
