/*
 * Checks where a third-person camera ends up when it follows a target through turns, moves, jumps,
 * walls and impulses. The virtual camera works out the view from the target, and the brain on the
 * main camera applies it each frame, so every check comes after at least one frame.
 */
#include <gtest/gtest.h>

#include "platform/camera_rig/camera_brain.h"
#include "platform/camera_rig/impulse_source.h"
#include "platform/physics/character_mover.h"
#include "platform/render/camera.h"
#include "support/physics_world.h"

namespace kelmar {
namespace {

class CameraRig : public testing::Test, public PhysicsWorld {
protected:
    CameraRig() {
        target.Add<CharacterMover>();
        rig.follow = target;
        rig.thirdPerson = {.shoulderOffset = {0.5f, 0.1f, -0.5f}, .cameraSide = 0.8f};
        RunFrames(1);
    }

    float MissFrom(Vec3 expected) const { return Distance(view.Position(), expected); }

    // Sideways, 0.8 of the way from -0.5 to 0.5 gives 0.3. The default arm lifts the shoulder from
    // 0.1 to 0.5, and the default distance of 1 takes it from -0.5 back to -1.5.
    static constexpr Vec3 AT_REST{0.3f, 0.5f, -1.5f};

    Object& target = world.Create("Follow Target");
    VirtualCamera& rig = world.Create("Virtual Camera").Add<VirtualCamera>();
    Object& view = world.Create("Main Camera");
    Camera& camera = view.Add<Camera>();
    CameraBrain& brain = view.Add<CameraBrain>();
};

TEST_F(CameraRig, SitsOverTheShoulderUntilTheBrainIsDisabled) {
    EXPECT_LT(MissFrom(AT_REST), 1e-4);

    // Facing +x and looking straight down: the shoulder turns, and the arm and the camera tilt as well.
    target.SetRotation(Euler(90, 90, 0));
    rig.lens = {.fieldOfView = 75, .farClip = 140};
    RunFrames(1);
    // The shoulder turns to (-0.5, 0.1, -0.3); looking down, the arm's 0.4 then points along +x
    // and the distance of 1 straight up.
    EXPECT_LT(MissFrom({-0.1f, 1.1f, -0.3f}), 1e-4);
    EXPECT_LT(Angle(view.Rotation(), target.Rotation()), 0.1f);
    EXPECT_EQ(camera.fieldOfView, 75);
    EXPECT_EQ(camera.farClip, 140);

    brain.SetEnabled(false);
    view.SetPosition(UP);
    RunFrames(1);
    EXPECT_EQ(view.Position(), UP);
}

TEST_F(CameraRig, TrailsByItsDampingAtAnyFrameRateAndCutsAfterAJump) {
    rig.thirdPerson.damping = Vec3{1};
    for (const int rate : {20, 144}) {
        target.SetPosition(target.Position() + RIGHT);
        RunFrames(rate / 2, 1.0 / rate);
        // With a damping of 1, a hundredth of the way is left after one second, so a tenth is left
        // after half a second, in 10 frames or in 72.
        EXPECT_NEAR(MissFrom(target.Position() + AT_REST), 0.1f, 0.002) << rate;
        // Cutting also clears the lag, so the next rate starts from rest.
        target.SetPosition(target.Position() + FORWARD * 50.0f);
        RunFrames(1);
        EXPECT_LT(MissFrom(target.Position() + AT_REST), 1e-4);
    }
}

TEST_F(CameraRig, StaysOutOfWallsAndComesBackGently) {
    Object& behind = AddBlock({-5, -5, -0.9f}, {5, 5, -0.8f});
    RunFrames(1);
    // The wall's near face is at -0.8, and the camera keeps 0.1 in front of it.
    EXPECT_NEAR(view.Position().z, -0.7f, 1e-3);

    Object& beside = AddBlock({0.25f, -5, -5}, {0.3f, 5, 5});
    RunFrames(1);
    EXPECT_LE(view.Position().x, 0.15f);
    EXPECT_GE(view.Position().z, -0.701f);

    // A trigger and an inactive block both stop blocking, but the camera has at least 0.8 to
    // travel back and must not do so in one frame.
    behind.Get<Collider>()->SetTrigger(true);
    beside.SetActive(false);
    RunFrames(1);
    EXPECT_GT(MissFrom(AT_REST), 0.5f);
    RunFor(1);
    EXPECT_LT(MissFrom(AT_REST), 1e-3);
}

TEST_F(CameraRig, KicksBackOnAnImpulseAndSettles) {
    target.Add<ImpulseSource>().GenerateImpulse(FORWARD);
    RunFrames(2);
    EXPECT_NEAR(view.Position().z, AT_REST.z - 0.03f, 0.003);
    EXPECT_GT(view.Forward().y, 0);
    RunFor(0.2);
    EXPECT_LT(MissFrom(AT_REST), 1e-4);
}

} // namespace
} // namespace kelmar
