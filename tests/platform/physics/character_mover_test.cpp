/*
 * Drives a CharacterMover through small built scenes and checks where its feet end up. A Course
 * holds the world, the avatar and its falling speed; Walk runs a frame, makes two moves in it and
 * then calls back, so a test can check each frame as well as the end. The expected places follow
 * from the geometry: against a wall or a figure the avatar's middle stays 0.31 m from the surface,
 * so a wall at z = 22 gives 21.69.
 */
#include "platform/physics/character_mover.h"

#include <gtest/gtest.h>

#include "platform/physics/collider_group.h"
#include "support/physics_world.h"

namespace kelmar {
namespace {

constexpr float CENTER_HEIGHT = 0.92f;

class Course : public PhysicsWorld {
public:
    explicit Course(Vec3 feet = {}) { avatar.SetPosition(feet + UP * CENTER_HEIGHT); }

    /// As the game does it: half of the pace, then the same again together with gravity.
    void Walk(
        Vec3 pace, double seconds, const Action& afterEachFrame = [] {}) {
        for (int frame = 0; frame < std::lround(seconds / FRAME); ++frame) {
            RunFrames(1);
            const float delta = world.Time().delta;
            mover.Move(pace * (delta / 2));
            // A downward speed, which builds up in the air and starts again from 2 m/s on the
            // ground, so that there is still a push downwards when a step or slope falls away.
            fall = (mover.IsGrounded() ? 2 : fall) + 9.81f * delta;
            // Velocity() is what the first half really achieved, spread over the whole frame, so
            // this repeats that distance: where a wall cut the first half short, the second
            // doesn't ask for the full pace again.
            mover.Move((Horizontal(mover.Velocity()) - UP * fall) * delta);
            afterEachFrame();
        }
    }

    Vec3 Feet() const { return avatar.Position() - UP * CENTER_HEIGHT; }

    Object& avatar = world.Create("Avatar").SetLayer("Player");
    CharacterMover& mover = avatar.Add<CharacterMover>();
    float fall = 0;
};

TEST(Mover, WalksACourseOfStepsSlopesACeilingADoorwayAndACorner) {
    Course course;
    course.AddFloor(80);
    // Steps at z = 2.35, 2.7 and 3.05, each 0.3 m higher than the last. The ramp goes on from 0.9
    // m: 2 m at 40 degrees rise about 1.285 m and run 1.532 m, which is where the next block
    // begins with its top at 2.185.
    for (const float step : {1.0f, 2.0f, 3.0f}) course.AddBlock({-2, 0, 2 + step * 0.35f}, {2, step * 0.3f, 5});
    course.AddRamp({0, 0.9f, 5}, 40, 2);
    course.AddBlock({-2, 0, 6.532f}, {2, 2.185f, 8});
    course.AddBlock({-2, 1.9f, 13}, {2, 2.2f, 15}, "Ceiling");
    // The doorway is off to one side, so that its frame has to turn the mover in.
    course.AddBlock({-5, 0, 17}, {-0.1f, 3, 17.2f});
    course.AddBlock({1, 0, 17}, {5, 3, 17.2f});
    course.AddBlock({-5, 0, 22}, {5, 3, 22.2f});
    course.AddBlock({3, 0, 18}, {3.2f, 3, 22});

    float highest = 0;
    course.Walk(FORWARD * 3.5f, 8, [&] { highest = std::max(highest, course.Feet().y); });
    EXPECT_NEAR(highest, 2.185f, 0.03);
    EXPECT_NEAR(course.Feet().z, 21.69f, 0.005);

    course.Walk({2.5f, 0, 2.5f}, 2);
    EXPECT_LT(Distance(course.Feet(), {2.69f, 0, 21.69f}), 0.005f);
    EXPECT_LT(Length(course.mover.Velocity()), 0.01f);
}

TEST(Mover, PassesOnlyWhatAPersonCould) {
    struct Case {
        const char* name;
        std::function<void(Course&)> build;
        bool passes;
    };
    const auto step = [](float height) { return [=](Course& c) { c.AddBlock({-2, 0, 1}, {2, height, 30}); }; };
    const auto slope = [](float degrees) { return [=](Course& c) { c.AddRamp({0, 0, 1}, degrees, 30); }; };
    const auto hill = [](float degrees) {
        return [=](Course& c) {
            // The rise begins at z = 6 of the ground's own, which the shift by -5 puts at z = 1
            // like the other obstacles.
            c.AddGround(40, [=](float, float z) { return std::max(z - 6, 0.0f) * std::tan(Radians(degrees)); });
            c.scenery.FindChild("Ground")->SetPosition({-20.5f, 0, -5});
        };
    };
    const auto lintel = [](float height) { return [=](Course& c) { c.AddBlock({-2, height, 1}, {2, 3, 2}); }; };
    const Case cases[] = {
        {"kerb", step(0.1f), true}, {"step", step(0.3f), true},        {"ledge", step(0.36f), false},
        {"slope", slope(40), true}, {"steep slope", slope(50), false}, {"hill", hill(40), true},
        {"cliff", hill(50), false}, {"lintel", lintel(1.86f), true},   {"low lintel", lintel(1.75f), false},
    };
    for (const Case& each : cases) {
        // Each pace gets the time for 5 m. The obstacles begin at z = 1, so whoever passes gets
        // beyond 4.5 and whoever fails stays short of 1.1.
        for (const float pace : {0.35f, 3.5f, 10.0f}) {
            Course course;
            course.AddFloor();
            each.build(course);
            course.Walk(FORWARD * pace, 5 / pace);
            if (each.passes)
                EXPECT_GT(course.Feet().z, 4.5f) << each.name << " at " << pace;
            else
                EXPECT_LT(course.Feet().z, 1.1f) << each.name << " at " << pace;
        }
    }
}

TEST(Mover, KeepsItsFeetOnHillsFarFromTheOrigin) {
    Course course({900, 20, 900});
    const Asset<HeightMap> ground = course.AddGround(1000, PhysicsWorld::Hills);
    course.Walk({}, 3);
    const Vec3 start = course.Feet();
    course.Walk({-4, 0, 3}, 10, [&] {
        // A failed ASSERT leaves just this callback; the walk goes on.
        ASSERT_TRUE(course.mover.IsGrounded());
        ASSERT_NEAR(course.Feet().y, ground->HeightAt(course.Feet().x, course.Feet().z) + 0.02f, 0.04);
    });
    EXPECT_NEAR(Length(Horizontal(course.Feet() - start)), 50, 0.2);

    course.avatar.SetPosition(course.avatar.Position() - UP * 3.0f);
    course.Walk({}, 0.1);
    EXPECT_NEAR(course.Feet().y, ground->HeightAt(course.Feet().x, course.Feet().z) + 0.02f, 0.04) << "dug out";
}

TEST(Mover, StandsStillOnASlopeAndSlidesOffOneTooSteep) {
    for (const float degrees : {40.0f, 55.0f}) {
        Course course({0, 2.5f, 1.5f});
        course.AddFloor();
        course.AddRamp({}, degrees, 10);
        course.Walk({}, 3);
        if (degrees < 45)
            EXPECT_FLOAT_EQ(course.Feet().z, 1.5f);
        else
            EXPECT_LT(course.Feet().y, 0.01f);
    }
}

TEST(Mover, ReportsItsLastMoveAlone) {
    Course course;
    course.AddFloor();
    course.AddBlock({-9, 0, 1}, {9, 3, 1.05f});
    course.RunFrames(2, 0.1);
    course.mover.Move({5, 0, 0});
    course.mover.Move({-1, -1, 50});
    // Two frames of 0.1 s set the delta. The second move gives -1 / 0.1 = -10 sideways, nothing
    // down into the floor, and 0.69 m up to the wall, thus 6.9; with the first move counted in, x
    // would be 40.
    EXPECT_LT(Distance(course.mover.Velocity(), {-10, 0, 6.9f}), 0.02f);
    course.mover.Move({});
    EXPECT_EQ(course.mover.Velocity(), Vec3(0));
}

TEST(Mover, IgnoresItsOwnLimbsTriggersAndLayersThatDoNotCollide) {
    Course course;
    course.AddFloor();
    course.avatar.AddChild("Arm", {{0, 0, 0.4f}}).SetLayer("Shootable").Add<SphereCollider>(0.2f);
    course.AddBlock({-2, 0, 1}, {2, 2, 2}).Get<Collider>()->SetTrigger(true);
    course.AddBlock({-2, 0, 3}, {2, 2, 4}).SetLayer("Ragdoll");
    course.physics.SetLayersCollide("Ragdoll", "Player", false);
    course.Walk(FORWARD * 3.0f, 2);
    EXPECT_NEAR(course.Feet().z, 6, 0.01);
}

TEST(Mover, IsStoppedAndShovedByAFigureButNeverThroughAWall) {
    Course course;
    course.AddFloor();
    course.AddBlock({-9, 0, -1.05f}, {9, 3, -1});
    Object& figure = course.world.Create("Figure", {{0, 0, 2}});
    figure.Add<ColliderGroup>();
    figure.AddChild("Chest").Add<CapsuleCollider>(UP, UP * 1.5f, 0.2f);
    course.Walk(FORWARD * 3.0f, 1);
    EXPECT_NEAR(course.Feet().z, 1.49f, 0.01);

    // The figure comes on by 0.012 m a frame while the mover has no pace of its own. From 1.49 to
    // the wall's -0.69 it is pushed 2.18 m, which takes about 182 frames.
    course.Walk({}, 3.6, [&] { figure.SetPosition(figure.Position() - FORWARD * 0.012f); });
    EXPECT_NEAR(course.Feet().z, -0.69f, 0.01);
}

} // namespace
} // namespace kelmar
