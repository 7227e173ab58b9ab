/*
 * Puts an arm of two equal bones under animation constraints and checks the pose after whole
 * frames. The fixture hangs the arm and a target on a figure at x = 10; each test adds
 * constraints, moves the target, runs frames and reads the result. Local places are in the
 * figure's axes, whose +z is the world's +x because the figure is turned by 90 degrees.
 */
#include "platform/animation/constraints.h"

#include <gtest/gtest.h>

#include "platform/animation/animation_system.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

constexpr float MILLIMETRE = 0.001f;

class Constraints : public testing::Test, public TestWorld {
protected:
    // Member initializers run before this body, so the bones exist before the system does; the
    // tests add constraints only afterwards.
    Constraints() { world.Provide<AnimationSystem>(world); }

    Object& figure = world.Create("Figure", {{10, 0, 0}, Euler(0, 90, 0)});
    Object& upperArm = figure.AddChild("UpperArm", {{0, 1, 0}});
    Object& forearm = upperArm.AddChild("Forearm", {{0, -0.3f, 0}});
    Object& hand = forearm.AddChild("Hand", {{0, -0.3f, 0}});
    Object& target = figure.AddChild("Target");
};

TEST_F(Constraints, AHandReachesItsTargetWithTheElbowTowardsTheHint) {
    TwoBoneIKConstraint& reach = hand.Add<TwoBoneIKConstraint>();
    reach.target = target;
    reach.hint = figure.AddChild("Hint", {{0, -5, 0}});
    for (const Vec3& place : {Vec3{0, 1, 0.4f}, {0.3f, 1.2f, 0.2f}, {-0.2f, 0.9f, -0.3f}, {0, 0.5f, 0}}) {
        target.SetLocalPlacement({place, Euler(30, 40, 50)});
        RunFrames(1);
        EXPECT_LT(Distance(hand.Position(), target.Position()), MILLIMETRE);
        EXPECT_LT(Angle(hand.Rotation(), target.Rotation()), 0.1f);
        // Both bones are 0.3 long, so an elbow bent towards the low hint lies no higher than
        // midway between shoulder and hand: for the last place, (1 + 0.5) / 2 = 0.75.
        EXPECT_LE(forearm.Position().y, (1 + place.y) / 2 + MILLIMETRE);
    }

    // Out of reach: the arm can only stretch 0.3 + 0.3 = 0.6 towards it, from x = 10 to 10.6.
    target.SetLocalPosition({0, 1, 5});
    RunFrames(1);
    EXPECT_LT(Distance(hand.Position(), {10.6f, 1, 0}), MILLIMETRE);
    target.SetLocalPosition({0, 1, 0});
    RunFrames(1);
    EXPECT_LT(Distance(hand.Position(), upperArm.Position()), 0.01f);
}

TEST_F(Constraints, WeightsMultiplyClampAndNeverAddUp) {
    Rig& rig = target.SetLocalPosition({4, 0, 0}).Add<Rig>();
    Object& weapon = figure.AddChild("Weapon");
    MultiParentConstraint& pose = target.Add<MultiParentConstraint>();
    pose.constrained = weapon;
    struct Case {
        float rig, own, x;
    };
    // The target is at x = 4 and the weapon rests at 0, so 0.5 * 0.5 * 4 = 1. Ten frames must give
    // the same as one: blending onto the last result would already reach 1.75 in the second.
    for (const Case& each : {Case{0.5f, 0.5f, 1}, {1.1f, 1.1f, 4}, {1, -0.1f, 0}}) {
        rig.SetWeight(each.rig);
        pose.SetWeight(each.own);
        RunFrames(10);
        EXPECT_NEAR(weapon.LocalPosition().x, each.x, MILLIMETRE);
        EXPECT_EQ(pose.Weight(), Clamp01(each.own));
    }
}

TEST_F(Constraints, BonesShareATurnTowardsTheTarget) {
    upperArm.SetLocalRotation(Euler(0, 25, 0));
    // Seen from the bones this is 45 degrees up, and so far off that their own places hardly
    // matter. Each takes a third, 15 degrees, which makes the 30 expected below, with the arm's
    // own turn of 25 kept.
    target.SetLocalPosition({0, 1001, 1000});
    for (Object* const bone : {&upperArm, &forearm}) {
        MultiAimConstraint& aim = bone->Add<MultiAimConstraint>();
        aim.target = target;
        aim.ahead = figure;
        aim.share = 1.0f / 3;
    }
    RunFrames(3);
    EXPECT_LT(Angle(forearm.Rotation(), figure.Rotation() * Euler(-30, 0, 0) * Euler(0, 25, 0)), 0.2f);

    hand.Add<MultiAimConstraint>().target = target;
    RunFrames(1);
    EXPECT_LT(Angle(hand.Forward(), target.Position() - hand.Position()), 0.1f);
}

TEST_F(Constraints, AFollowerSeesTheRiggedPoseAndKeepsWhatTheGameSets) {
    Object& follower = figure.AddChild("Follower", {{0, 2, 0}});
    PositionConstraint& follow = follower.Add<PositionConstraint>();
    follow.source = hand;
    follow.offset = {0, 0, 0.1f};
    target.SetLocalPosition({0.5f, 0, 0}).Add<Rig>();
    target.Add<OverrideTransformConstraint>().constrained = upperArm;
    RunFrames(1);
    // The target's x of 0.5 is added to the upper arm's rest place, so the hand hangs at 1 - 0.6 =
    // 0.4 within the same frame, although the follower was set up first.
    EXPECT_LT(Distance(follower.LocalPosition(), {0.5f, 0.4f, 0.1f}), MILLIMETRE);

    follower.SetLocalRotation(Euler(20, 0, 0));
    follow.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(follower.LocalPosition(), Vec3(0, 2, 0));
    EXPECT_NEAR(EulerAngles(follower.LocalRotation()).x, 20, 0.01f);

    follow.SetEnabled(true);
    upperArm.Destroy();
    // The hand goes with the upper arm at the end of the first frame, so only the second runs with
    // an empty source.
    RunFrames(2);
    EXPECT_EQ(follower.LocalPosition(), Vec3(0, 2, 0));
}

} // namespace
} // namespace kelmar
