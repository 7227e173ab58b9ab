/*
 * Measures how the survivor walks, sprints, jumps, turns and changes stance, and how walls, aiming
 * and stamina limit that. The tests hold keys for a stretch of game time and read position,
 * stamina, animator values or the sounds logged. Held keys stay down until they are released, and
 * several tests rely on that to have two actions overlap.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "common/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "support/open_ground.h"
#include "support/sound_log.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

class Movement : public testing::Test, public OpenGroundGame {
protected:
    /// Metres a second, once those keys have been held for a while.
    Vec3 VelocityWith(std::vector<Key> keys) {
        for (const Key key : keys) player.Hold(key);
        // The first stretch lets the speed settle, so that only steady movement is measured.
        RunFor(1.5);
        const Vec3 before = Place();
        RunFor(0.5);
        // The distance was covered in half a second, so doubling it gives metres a second.
        const Vec3 velocity = (Place() - before) * 2.0f;
        for (const Key key : keys) player.Release(key);
        // Coming to rest here keeps the movement of one measurement out of the next.
        RunFor(1.5);
        return velocity;
    }

    // Samples the height while time runs. The peak starts at 0 and can only grow, so the condition
    // is never met and RunUntil always uses up the whole time, which the EXPECT_FALSE confirms.
    float PeakHeightIn(double seconds) {
        float peak = 0;
        EXPECT_FALSE(RunUntil([&] { return (peak = std::max(peak, Place().y)) < 0; }, seconds));
        return peak;
    }

    PlayerController& survivor = player.Controller();
    PlayerStats& stats = *survivor.PlayerStats;
};

TEST_F(Movement, GoesAtThePaceOfItsStanceAndDirection) {
    struct Case {
        const char* what;
        int pose;
        std::vector<Key> keys;
        Vec3 velocity;
    };
    // Sprinting is 1.5 times the walking pace, 3.5 * 1.5 = 5.25. At a slant 2.47 on each axis
    // makes about 3.5 in all, so a second key adds no speed and Shift has no effect. Crouching
    // halves the pace, with Shift held too.
    const Case cases[] = {
        {"walking", PlayerAnimator::POSE_UP, {Key::W}, {0, 0, 3.5f}},
        {"backwards", PlayerAnimator::POSE_UP, {Key::S}, {0, 0, -1.75f}},
        {"sideways", PlayerAnimator::POSE_UP, {Key::A}, {-3.5f, 0, 0}},
        {"sprinting", PlayerAnimator::POSE_UP, {Key::W, Key::Shift}, {0, 0, 5.25f}},
        {"no sprint at a slant", PlayerAnimator::POSE_UP, {Key::W, Key::D, Key::Shift}, {2.47f, 0, 2.47f}},
        {"crouching", PlayerAnimator::POSE_CROUCH, {Key::W, Key::Shift}, {0, 0, 1.75f}},
        {"crawling", PlayerAnimator::POSE_PRONE, {Key::W}, {0, 0, 0.63f}},
        {"crawling back", PlayerAnimator::POSE_PRONE, {Key::S}, {0, 0, -0.63f}},
    };
    for (const Case& each : cases) {
        player.TakeStance(each.pose);
        // Comparing whole vectors catches a wrong direction as well as a wrong speed.
        EXPECT_LT(Distance(VelocityWith(each.keys), each.velocity), 0.06f) << each.what;
    }
    EXPECT_EQ(survivor.moveInput, Vec2{0});
}

TEST_F(Movement, AimingSlowsItAndSprintingEndsTheAim) {
    player.GiveWeapon("ak47");
    player.RaiseWeapon();
    // Aiming leaves 45 percent of the walking pace, about 1.58.
    EXPECT_NEAR(VelocityWith({Key::W}).z, 3.5f * 0.45f, 0.05f);
    EXPECT_NEAR(VelocityWith({Key::W, Key::Shift}).z, 5.25f, 0.05f);
    EXPECT_FALSE(survivor.AvatarSetup->WeaponAiming->isAiming);

    player.TakeStance(PlayerAnimator::POSE_PRONE);
    player.RaiseWeapon();
    // Aiming while prone allows no movement at all.
    EXPECT_NEAR(VelocityWith({Key::W}).z, 0, 0.001f);
}

TEST_F(Movement, ASprintCostsStaminaAndEndsWithIt) {
    player.Hold(Key::W);
    RunFor(1);
    player.Hold(Key::Shift);
    RunFor(2);
    // Two seconds of sprinting cost 8 of the 100, about 4 a second.
    EXPECT_NEAR(stats.currentStamina, 92, 0.1f);
    EXPECT_EQ(Find<UIManager>()->StatsUI.StaminaSlider->Value(), stats.currentStamina);

    stats.currentStamina = 1;
    // A single point lasts about a quarter of a second. Both keys stay down, yet the sprint must
    // not resume, and the rest of the time goes into recovery.
    RunFor(2);
    EXPECT_FALSE(survivor.isSprinting) << "the key has to be pressed again";
    EXPECT_GT(stats.currentStamina, 2);
}

TEST_F(Movement, RecoversAfterCrouchingOutOfASprint) {
    player.Hold(Key::W);
    player.Hold(Key::Shift);
    RunFor(2);
    player.TakeStance(PlayerAnimator::POSE_CROUCH);
    const float before = stats.currentStamina;
    RunFor(1);
    // W and Shift are still held, so this also shows that a crouching survivor is not charged for
    // a sprint.
    EXPECT_NEAR(stats.currentStamina - before, 1.8f, 0.3f);
}

TEST_F(Movement, JumpsOnlyStandingAndNotTooOften) {
    const SoundLog sounds(TheWorld());
    RunFor(1.3);
    player.Press(Key::Space);
    EXPECT_NEAR(PeakHeightIn(0.9), 0.65f, 0.07f);
    EXPECT_TRUE(survivor.isGrounded);
    // The jump costs 35 * 0.2 = 7 and about 1.5 has come back since, which makes roughly 94.5.
    EXPECT_NEAR(stats.currentStamina, 100 - 35 * 0.2f + 1.5f, 1);
    EXPECT_EQ(sounds.Count(AudioManager::JUMP_LAND), 1);

    player.Press(Key::Space);
    EXPECT_LT(PeakHeightIn(0.5), 0.01f) << "too soon";
    player.TakeStance(PlayerAnimator::POSE_CROUCH);
    player.Press(Key::Space);
    EXPECT_LT(PeakHeightIn(0.5), 0.01f) << "crouching";
}

TEST_F(Movement, ARunningJumpCarriesItOntoACrate) {
    // The top of the crate is 0.6 high, just below the 0.65 peak of a jump, so the run-up has to
    // bring the survivor over the edge near the top of the arc.
    AddBlock({-2, 0, 6}, {2, 0.6f, 12}, Tags::WOOD);
    player.Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Place().z > 4.7f; }, 3));
    player.Press(Key::Space);
    RunFor(1);
    EXPECT_NEAR(Place().y, 0.6f, 0.02f);
    EXPECT_EQ(survivor.currentSurfaceTag, Tags::WOOD);
}

TEST_F(Movement, AWallStopsItAndPushesItBack) {
    AddBlock({-20, 0, 3}, {20, 3, 4});
    player.Press(Key::W, 2);
    const float atTheWall = Place().z;
    // The front of the wall is at 3 and the survivor stops about 0.49 short of it.
    EXPECT_NEAR(atTheWall, 3 - 0.49f, 0.07f);

    // W keeps pressing into the wall while D slides the survivor along it.
    player.Hold(Key::W);
    player.Press(Key::D, 1);
    EXPECT_GT(Place().x, 1.5f);
    player.Release(Key::W);
    RunFor(2);
    EXPECT_LT(Place().z, atTheWall - 0.1f);
}

TEST_F(Movement, CannotFireWithTheMuzzleThroughAWall) {
    const WeaponShooting& rifle = player.GiveWeapon("ak47");
    player.RaiseWeapon();
    // A wall 5 centimetres thick stands so close that the muzzle reaches through it. The low block
    // behind leaves no room for the wall to push the survivor back.
    AddBlock({-2, 0, 0.45f}, {2, 3, 0.5f});
    AddBlock({-2, 0, -1}, {2, 1, -0.32f});
    const int loaded = rifle.ammoCount;
    player.Press(MouseButton::Left, 0.5);
    EXPECT_EQ(rifle.ammoCount, loaded);
    EXPECT_TRUE(Find<UIManager>()->forbiddenImage->IsActiveSelf());

    // Ten metres to the side is clear of both blocks, so the same press has to fire now.
    player.PlaceAt(MIDDLE + RIGHT * 10.0f);
    player.Press(MouseButton::Left, 0.5);
    EXPECT_LT(rifle.ammoCount, loaded);
}

TEST_F(Movement, ChangesStanceByTapAndHoldAndCannotBeHurried) {
    const CameraController& camera = *survivor.CameraController;
    const Animator& body = *survivor.AvatarSetup->PlayerAnimator->animator;
    player.Press(Key::C, 0.1);
    // If this tap counted, the stance would not end at a crouch.
    player.Press(Key::C, 0.1);
    RunFor(1);
    EXPECT_EQ(survivor.poseIndex, PlayerAnimator::POSE_CROUCH) << "the second tap came during the change";
    EXPECT_NEAR(camera.followTransform->LocalPosition().y, camera.crouchPosePosition, 0.021f);

    player.Press(Key::C, 0.5);
    // W goes down during the change to prone, and the survivor must stay in place until that is
    // over.
    player.Hold(Key::W);
    ASSERT_TRUE(survivor.isProneTransition);
    ASSERT_TRUE(RunUntil([&] { return !survivor.isProneTransition; }, 2));
    EXPECT_LT(Place().z, 0.02f);
    EXPECT_EQ(body.GetInt(PlayerAnimator::POSE), PlayerAnimator::POSE_PRONE);

    // Starting from prone, this goes through changes both between neighbouring stances and
    // straight between standing and prone.
    for (const int pose :
         {PlayerAnimator::POSE_CROUCH, PlayerAnimator::POSE_UP, PlayerAnimator::POSE_PRONE, PlayerAnimator::POSE_UP}) {
        player.TakeStance(pose);
        EXPECT_EQ(body.GetInt(PlayerAnimator::POSE), pose);
        EXPECT_FALSE(survivor.isProneTransition);
    }
}

TEST_F(Movement, StepsSidewaysWhileItTurnsOnTheSpot) {
    const Animator& body = *survivor.AvatarSetup->PlayerAnimator->animator;
    for (int frame = 0; frame < 40; ++frame) {
        player.MoveMouse({-40, 0});
        RunFrames(1);
    }
    // Turning left has to show as a sidestep to the left, a negative value, and fade once the
    // mouse rests.
    EXPECT_LT(body.GetFloat(PlayerAnimator::POS_X), -0.45f);
    RunFor(1);
    EXPECT_NEAR(body.GetFloat(PlayerAnimator::POS_X), 0, 0.01f);
}

TEST_F(Movement, IsHeardWalkingAndNotStanding) {
    const SoundLog sounds(TheWorld());
    // Adds up the plays of every concrete footstep clip, since a step may use any one of them.
    const auto steps = [&] {
        const AudioManager::Clips& clips = AudioManager::instance->concreteFootstepClips;
        return std::accumulate(clips.begin(), clips.end(), 0,
                               [&](int sum, const Asset<SoundClip>& clip) { return sum + sounds.Count(clip->name); });
    };
    RunFor(2);
    EXPECT_EQ(steps(), 0);
    player.Press(Key::W, 4);
    EXPECT_GE(steps(), 3);
}

} // namespace
} // namespace kelmar
