/*
 * Plays the walking, attack and flinch animations on a bare skeleton and checks them against
 * movement and events. The gait tests set the animator's parameters, then carry the root along at
 * the matching speed and measure how far a planted foot drifts. Speed and parameters must agree,
 * or a sound animation would seem to slide.
 */
#include <gtest/gtest.h>

#include "content/people/clips/controllers.h"
#include "content/people/skeleton.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "support/test_world.h"

namespace kelmar::content {
namespace {

class Gaits : public testing::Test, public TestWorld, public Referable {
protected:
    Gaits() {
        world.Provide<AnimationSystem>(world);
        AddControllers(world.GetResources());
    }

    /// Carries the figure along, and checks that the ball of its left foot stays put while it is on the ground.
    void ExpectPlantedFeet(Vec2 velocity) {
        // After a second for the gait to settle, 400 frames of 1/120 s cover about 3.3 s, and the
        // foot must be down for more than 0.4 s of them. A failed assertion leaves only this
        // function, so the caller goes on to its next case.
        constexpr float STEP = 1.0f / 120;
        const Object& ball = skeleton[Bone::LeftToes];
        const float onGround = RestPosition(Bone::LeftToes).y + 0.004f;
        RunFor(1);
        float slid = 0;
        float plantedSeconds = 0;
        for (int frame = 0; frame < 400; ++frame) {
            const Vec3 before = ball.Position();
            root.SetPosition(root.Position() + Vec3{velocity.x, 0, velocity.y} * STEP);
            RunFrames(1, STEP);
            ASSERT_GT(ball.Position().y, 0.005f);
            // The ball must be within 4 mm of its rest height both before and after the frame;
            // otherwise the foot is landing or lifting, and its movement is no slide.
            if (std::max(before.y, ball.Position().y) > onGround) continue;
            slid += Length(Horizontal(ball.Position() - before));
            plantedSeconds += STEP;
        }
        EXPECT_GT(plantedSeconds, 0.4f);
        // Drift may average up to 12% of the speed: at 2 m/s, a foot that is down for 1.2 s must
        // slide less than 0.288 m. If it was never down, 0/0 gives NaN and the comparison fails.
        EXPECT_LT(slid / plantedSeconds, 0.12f * Length(velocity));
    }

    Object& root = world.Create("Figure");
    Skeleton skeleton = AddSkeleton(root);
};

TEST_F(Gaits, ASurvivorsFeetDoNotSlideAndSoundOnceAStep) {
    Animator& animator = root.Add<Animator>(LoadHumanController());
    std::set<std::string> heard;
    animator.On(TEXT_EVENT).Subscribe(this, [&](const std::string& text) {
        heard.insert(text);
        // At the moment of the event the lower foot must be near the ground, so that the sound
        // fits a step.
        const float lower = std::min(skeleton[Bone::LeftFoot].Position().y, skeleton[Bone::RightFoot].Position().y);
        EXPECT_LT(lower, 0.18f);
    });
    struct Case {
        int stance;
        bool aiming;
        float multiplier;
    };
    // A multiplier above 1 is tried straight ahead only; the others take all eight directions,
    // which makes 33 runs.
    for (const Case& each : {Case{0, false, 1}, {0, false, 1.5f}, {0, true, 0.45f}, {0, true, 0.35f}, {1, false, 0.5f}})
        for (int degrees = 0; degrees < (each.multiplier > 1 ? 45 : 360); degrees += 45) {
            SCOPED_TRACE(fmt::format("stance {} at {} towards {}", each.stance, each.multiplier, degrees));
            const Vec3 input = Euler(0, static_cast<float>(degrees), 0) * FORWARD;
            animator.SetBool("IsRifle", each.aiming);
            animator.SetBool("IsAiming", each.aiming);
            animator.SetInt("Pose", each.stance);
            animator.SetFloat("Pos X", input.x * each.multiplier);
            animator.SetFloat("Pos Y", input.z * each.multiplier);
            // Moving backwards is capped at half speed, though the animator gets the full input.
            // At 180 degrees and multiplier 1 it is told -1, and the figure is carried at -0.5
            // times HUMAN_SPEED.
            ExpectPlantedFeet(Vec2{input.x, std::max(input.z, -0.5f)} * each.multiplier * HUMAN_SPEED);
        }
    EXPECT_EQ(heard, (std::set<std::string>{"FootstepUp", "FootstepCrouch"}));

    // The first listener is removed because its foot height check is meant for upright and
    // crouched steps. The movement input of the last case is still set, so the figure crawls once
    // it lies down.
    animator.On(TEXT_EVENT).Clear();
    animator.On(TEXT_EVENT).Subscribe(this, [&](const std::string& text) { heard.insert(text); });
    animator.SetInt("Pose", 2);
    RunFor(3);
    EXPECT_TRUE(heard.contains("FootstepProne"));
    EXPECT_LT(skeleton[Bone::Head].Position().y, 0.5f);
}

TEST_F(Gaits, TheInfectedKeepTheirFootingAtAnySpeed) {
    Animator& animator = AddInfectedAnimator(root);
    for (const InfectedGait gait : {InfectedGait::Dragging, InfectedGait::Reaching, InfectedGait::Feral})
        for (const float speed : {0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.5f}) {
            SCOPED_TRACE(fmt::format("gait {} at {}", static_cast<int>(gait), speed));
            animator.SetInt("Type", static_cast<int>(gait));
            // Here the parameter is the speed itself, not a share of it, so the same number goes
            // to the animator and to the movement.
            animator.SetFloat("PosY", speed);
            ExpectPlantedFeet({0, speed});
        }
}

TEST_F(Gaits, AnAttackBitesOnceAndAFlinchEndsOnce) {
    Animator& animator = AddInfectedAnimator(root);
    std::string heard;
    animator.On("Damage").Subscribe(this, [&] { heard += "bite "; });
    animator.On("TakeDamageAnimationEvent").Subscribe(this, [&] { heard += "recover "; });
    for (const char* const trigger : {"Grounded", "Attack1", "Damage1", "Attack2", "Damage2", "Damage3"}) {
        animator.SetTrigger(trigger);
        RunFor(1);
    }
    // Grounded adds nothing, each attack adds one bite and each flinch one recover. As the text is
    // compared whole, a doubled, missing or late event fails.
    EXPECT_EQ(heard, "bite recover bite recover recover ");
}

} // namespace
} // namespace kelmar::content
