/*
 * Tests how the view answers to mouse, finger, sights and settings, in a running game on open
 * ground. Input goes in through the player or the input device, frames are run, and the result is
 * read from the player's line of sight, the cameras and the HUD. The camera follows its input over
 * several frames, so most steps run the game for a moment before they measure. Expected angles are
 * absolute, with the player starting out facing forward.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "common/widgets/ui_helper.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "shelter/settings/controls.h"
#include "shelter/settings/graphics.h"
#include "support/open_ground.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_manager.h"
#include "zone/hud/ui_manager.h"
#include "zone/world/environment_manager.h"

namespace kelmar {
namespace {

class View : public testing::Test, public OpenGroundGame {
protected:
    // Pixels in, a settled view out: the wait lets the camera finish its turn, so that the exact
    // angles can be compared.
    void Sweep(Vec2 pixels) {
        player.MoveMouse(pixels);
        RunFor(0.4);
    }

    // The arcsine of the vertical part is the pitch only because the direction has unit length.
    // Looking up is positive.
    float Pitch() const { return Degrees(std::asin(player.LineOfSight().direction.y)); }
    float Yaw() const { return HeadingTo({}, player.LineOfSight().direction); }
    bool IsHeadShown() const { return camera.headMeshRenders.front()->IsEnabled(); }

    // These are bound when the fixture is built, after its base has brought the game up, and refer
    // to live objects. A test that changes controls changes the settings the camera reads.
    CameraController& camera = *player.Controller().CameraController;
    Controls& controls = *GlobalSettings::instance->Controls;
    UIManager& hud = *Find<UIManager>();
};

TEST_F(View, TurnsByAllOfTheMousesMovementWithinItsLimits) {
    // A tenth of a degree per pixel: 300 across give 30 degrees and 100 up give 10. The avatar's
    // body turns along with the yaw.
    Sweep({300, 100});
    EXPECT_NEAR(Yaw(), 30, 0.01f);
    EXPECT_NEAR(Pitch(), 10, 0.01f);
    EXPECT_NEAR(EulerAngles(player.Avatar().Rotation()).y, 30, 0.01f);

    controls.SetYAxis(Controls::INVERTED_Y_AXIS_ENABLED);
    // 2000 pixels would be 200 degrees, so the view runs into its limit. Inverted, the same upward
    // movement ends at -50 instead of 50.
    Sweep({0, 2000});
    EXPECT_NEAR(Pitch(), -50, 0.01f);
    controls.SetYAxis(Controls::INVERTED_Y_AXIS_DISABLED);
    Sweep({0, 2000});
    EXPECT_NEAR(Pitch(), 50, 0.01f);

    // Lying down narrows the range to between -10 and 20. The view was at 50, and the change of
    // stance alone brings it down to 20 without any mouse movement.
    player.TakeStance(PlayerAnimator::POSE_PRONE);
    EXPECT_NEAR(Pitch(), 20, 0.01f);
    Sweep({0, -2000});
    EXPECT_NEAR(Pitch(), -10, 0.01f);
}

TEST_F(View, FreeLookLeavesTheSurvivorAndItsWeaponAloneAndThenReturns) {
    const WeaponShooting& rifle = player.GiveWeapon("ak47");
    player.RaiseWeapon();
    const Ref<Object> lookAt = AvatarSetup::Mine()->WeaponAiming->lookAtTarget;
    const int loaded = rifle.ammoCount;

    player.Hold(Key::Alt);
    Sweep({400, 2000});
    EXPECT_NEAR(Yaw(), 100, 0.1f);
    // Past the 50 degrees that limit the view outside free look.
    EXPECT_NEAR(Pitch(), 80, 0.1f);
    EXPECT_LT(Angle(player.Avatar().Forward(), FORWARD), 0.1f);
    // The weapon's target must stay ahead of the survivor although the view has swung far to the
    // side.
    EXPECT_LT(Angle(lookAt->Position() - player.Feet(), FORWARD), 10);
    EXPECT_FALSE(UIHelper::IsVisible(hud.crosshair));
    // Neither the shot nor the crouch may get through while Alt is held, which the unchanged
    // rounds and pose show.
    player.Press(MouseButton::Left, 0.3);
    player.Press(Key::C);
    EXPECT_EQ(rifle.ammoCount, loaded);
    EXPECT_EQ(player.Controller().poseIndex, PlayerAnimator::POSE_UP);

    player.Release(Key::Alt);
    RunFrames(3);
    EXPECT_LT(Angle(player.LineOfSight().direction, FORWARD), 0.1f);
    EXPECT_EQ(lookAt->Parent(), camera.thirdPersonCamera);
    EXPECT_TRUE(UIHelper::IsVisible(hud.crosshair));
}

TEST_F(View, StandsStillWhileTheSettingsAreOpen) {
    player.MoveMouse({50, 0});
    // Only one frame, so that part of the turn may still be outstanding when the game pauses. The
    // exact comparison below fails if any of it is carried out during the pause.
    RunFrames(1);
    player.Press(Key::P);
    ASSERT_TRUE(GameManager::isGamePause);
    const float yaw = Yaw();
    RunFor(1);
    EXPECT_EQ(Yaw(), yaw);
    player.Press(Key::P);
    EXPECT_FALSE(GameManager::isGamePause);
}

TEST_F(View, FollowsAFingerOnTheRightWhateverTheResolution) {
    struct Case {
        float resolution;
        float startX;
        float degrees;
    };
    // A finger's movement is measured in the picture's pixels, and scaled back by a whole number.
    for (const Case& each : {Case{1, 700, 12}, {1, 400, 0}, {0.75f, 700, 9}, {0.5f, 700, 12}}) {
        const auto width = static_cast<int>(1280 * each.resolution);
        Use<Screen>().SetResolution({width, static_cast<int>(720 * each.resolution)});
        camera.UpdateTouchScreen(width);
        // Also resets the heading, so each case measures from zero.
        player.PlaceAt(MIDDLE);
        for (int step = 0; step <= 10; ++step) {
            Use<Input>().ReportFinger(0, {each.startX + static_cast<float>(step) * 10, 500}, true);
            RunFrames(1);
        }
        // The finger rests here while the view catches up, and is lifted afterwards so that the
        // next case begins with a new touch.
        RunFor(0.3);
        Use<Input>().ReportFinger(0, {each.startX + 100, 500}, false);
        RunFrames(2);
        EXPECT_NEAR(Yaw(), each.degrees, 0.05f) << each.resolution << " from " << each.startX;
    }
}

TEST_F(View, AFingerThatHasRestedOnATargetStartsSlowly) {
    player.GiveWeapon("ak47");
    player.RaiseWeapon();
    const auto turnAfterResting = [&](double seconds) {
        player.PlaceAt(MIDDLE);
        for (int step = 0; step <= 5; ++step) {
            Use<Input>().ReportFinger(0, {700 + static_cast<float>(step) * 10, 500}, true);
            // Only the first touch rests for the given time; the five moves after it take one
            // frame each. They cover 50 pixels, 6 degrees at full speed.
            RunFor(step == 0 ? seconds : FRAME);
        }
        Use<Input>().ReportFinger(0, {750, 500}, false);
        RunFor(0.3);
        return Yaw();
    };
    EXPECT_NEAR(turnAfterResting(0.2), 6, 0.05f);
    // After half a second of rest the same movement turns the view by less than 1 degree.
    EXPECT_LT(turnAfterResting(0.5), 1);
}

TEST_F(View, GoesBehindAScopeAndBack) {
    player.GiveWeapon("awp");
    player.LookDownSights();
    // Behind the scope there is no main camera at all, so code that asks for one must cope with
    // getting none.
    EXPECT_FALSE(Camera::Main(TheWorld()));
    EXPECT_TRUE(UIHelper::IsVisible(hud.scopeOverlay));
    EXPECT_FALSE(IsHeadShown());
    EXPECT_FLOAT_EQ(camera.lookSensitivity, controls.GetFirstPersonSensitivity() * 0.3f);

    player.Press(MouseButton::Right);
    EXPECT_TRUE(Camera::Main(TheWorld()));
    EXPECT_FALSE(UIHelper::IsVisible(hud.scopeOverlay));
    EXPECT_TRUE(IsHeadShown());
    EXPECT_FLOAT_EQ(camera.lookSensitivity, controls.GetStandardSensitivity());
}

TEST_F(View, APickUpOnTheWayToTheSightsKeepsItBehindTheShoulder) {
    player.GiveWeapon("awp");
    player.Press(MouseButton::Right);
    // Makes sure that the pick-up falls in the middle of the switch. Once it had finished, the
    // test would prove something else.
    ASSERT_TRUE(camera.isSwitchingCam);
    player.GiveWeapon("ak47");
    RunFor(1);
    EXPECT_TRUE(Camera::Main(TheWorld()));
    EXPECT_FALSE(camera.isSwitchingCam);
    EXPECT_FALSE(UIHelper::IsVisible(hud.scopeOverlay));
    EXPECT_TRUE(IsHeadShown());
}

TEST_F(View, TheFirstPersonPerspectiveRidesOnTheNeck) {
    const Ref<Object> neck = AvatarSetup::Mine()->WeaponAiming->neck;
    controls.SetPlayerPerspective(Controls::FIRST_PERSON);
    player.TakeStance(PlayerAnimator::POSE_CROUCH);
    // The offset can be added without rotation because the avatar still faces forward.
    EXPECT_LT(Distance(player.LineOfSight().origin, neck->Position() + Vec3{0, 0.12f, 0.05f}), 0.01f);
    EXPECT_FALSE(IsHeadShown());

    controls.SetPlayerPerspective(Controls::THIRD_PERSON);
    RunFor(1);
    // Relative to the feet: to the right, above the crouching height, and behind. The survivor is
    // still crouched from before, hence crouchPosePosition.
    const Vec3 expected{0.44f, AvatarSetup::ORIGIN_HEIGHT + camera.crouchPosePosition + 0.1f, -1.317f};
    EXPECT_LT(Distance(player.LineOfSight().origin - player.Feet(), expected), 0.03f);
    EXPECT_TRUE(IsHeadShown());
}

TEST_F(View, SeesAsFarAsTheSettingAndTheFogAllow) {
    struct Case {
        int fogStart, fogEnd, setting;
        float shownFogEnd, farClip;
    };
    // With fog ending at 250, a setting of 200 pulls the fog in to 200 and the far plane to 220,
    // while 280 leaves the fog at 250 and moves only the plane, to 300. A setting of 100 still
    // shows fog up to 130 unless the preset ends sooner. In each row the plane lies beyond the
    // fog's end, so nothing is cut off in plain sight.
    for (const Case& each : {Case{50, 250, 100, 130, 150},
                             {50, 100, 100, 100, 120},
                             {50, 250, 300, 250, 310},
                             {50, 250, 200, 200, 220},
                             {50, 250, 280, 250, 300}}) {
        Find<EnvironmentManager>()->currentFogPreset = {each.fogStart, each.fogEnd};
        GlobalSettings::instance->Graphics->SetViewDistance(each.setting);
        RunFrames(1);
        EXPECT_EQ(Use<Renderer>().atmosphere.fogEnd, each.shownFogEnd) << each.setting;
        EXPECT_EQ(Camera::Main(TheWorld())->farClip, each.farClip) << each.setting;
        EXPECT_EQ(camera.firstPersonCamera->Get<Camera>()->farClip, each.farClip) << each.setting;
    }
}

} // namespace
} // namespace kelmar
