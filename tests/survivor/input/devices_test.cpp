/*
 * Plays the survivor by touch, by gamepad and by mouse, and checks that each device moves, turns,
 * fires or changes stance as it should. The fixture hands over an ak47 before each test, so the
 * tests measure shots as the drop from a full magazine and turns as a change of heading. Input
 * goes in through the player's helpers or straight into the shared Input, and shows its effect
 * only after frames have been run.
 */
#include <gtest/gtest.h>

#include "common/widgets/ui_helper.h"
#include "support/open_ground.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/hud/ui_manager.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar {
namespace {

class Devices : public testing::Test, public OpenGroundGame {
protected:
    float Heading() const { return HeadingTo({}, player.Avatar().Forward()); }

    Input& input = Use<Input>();
    // A reference to the live weapon, so its count falls as shots are fired, while fullMagazine is
    // a copy taken at the start. Members initialise in the order they are declared, so this one
    // has to stay above fullMagazine.
    const WeaponShooting& rifle = player.GiveWeapon("ak47");
    const int fullMagazine = rifle.ammoCount;
};

TEST_F(Devices, ThreeFingersMoveLookAndFireAtOnce) {
    enum Finger { LEFT_THUMB, RIGHT_THUMB, TRIGGER_FINGER };
    ASSERT_TRUE(player.ui.Hold("Joystick", LEFT_THUMB));
    player.ui.Move({0, 120}, LEFT_THUMB);
    ASSERT_TRUE(player.ui.Hold("LeftFireButton", TRIGGER_FINGER));
    Vec2 thumb{620, 480};
    // The thumb slides 3 units a frame, from 620 to 887 over the 90 frames, while the other two
    // fingers stay down.
    for (int frame = 0; frame < 90; ++frame, thumb.x += 3) {
        input.ReportFinger(RIGHT_THUMB, thumb, true);
        RunFrames(1);
    }
    EXPECT_GT(Place().z, 1.5f);
    EXPECT_NEAR(Heading(), 32, 6);
    EXPECT_LE(rifle.ammoCount, fullMagazine - 8);

    // Each finger lets go of its own control only.
    player.ui.Lift(TRIGGER_FINGER);
    // Two frames pass before the count is taken, so a round that leaves just as the finger lifts
    // does not upset the comparison below.
    RunFrames(2);
    const int left = rifle.ammoCount;
    const Vec3 place = Place();
    RunFor(0.5);
    EXPECT_EQ(rifle.ammoCount, left);
    // The left thumb still holds the joystick, so the walk has to go on.
    EXPECT_GT(Distance(Place(), place), 0.6f);
}

TEST_F(Devices, AGamepadPlaysAloneOrBesideTheKeysAndHidesTheTouchButtons) {
    input.ReportGamepads({"Wireless Controller"});
    RunFor(2.1);
    EXPECT_FALSE(UIHelper::IsVisible(Find<UIManager>()->jumpButton));

    input.ReportPadStick(PadStick::Left, {0, 1});
    input.ReportPadStick(PadStick::Right, {1, 0});
    player.Press(PadButton::RightTrigger, 1);
    // Both sticks stay tilted until the trigger press is over, so moving, turning and firing
    // overlap.
    input.ReportPadStick(PadStick::Left, {});
    input.ReportPadStick(PadStick::Right, {});
    EXPECT_GT(Length(Place()), 1);
    EXPECT_NEAR(Heading(), 72, 6);
    EXPECT_LE(rifle.ammoCount, fullMagazine - 5);

    player.Press(PadButton::RightStickPress);
    EXPECT_NE(rifle.mode, WeaponSlotsManager::AUTO_MODE);
    player.Press(PadButton::West);
    EXPECT_TRUE(RunUntil([&] { return !player.Hands().isReloading; }, 5));
    EXPECT_EQ(rifle.ammoCount, fullMagazine);
    player.RaiseWeapon();
    player.Press(PadButton::LeftTrigger);
    EXPECT_TRUE(RunUntil([] { return WeaponAiming::isFirstPersonAiming; }, 1));

    player.Press(PadButton::East, 0.5);
    EXPECT_EQ(player.Controller().poseIndex, PlayerAnimator::POSE_PRONE);
    RunFor(1.5);
    player.TakeStance(PlayerAnimator::POSE_CROUCH);
    player.Press(PadButton::Left);
    EXPECT_TRUE(RunUntil([&] { return !player.Hands().HaveWeaponOnHands(); }, 1));

    input.ReportGamepads({"A name of 20 letters"});
    RunFor(2.1);
    EXPECT_TRUE(UIHelper::IsVisible(Find<UIManager>()->jumpButton));
}

TEST_F(Devices, TheMouseTurnsAndFiresOnlyWhileItIsCaptured) {
    // Tells whether a mouse movement of 50 to the right changes the heading by more than one
    // degree. Where it succeeds the view stays turned, so every call measures from its own
    // starting heading.
    const auto turnsTheView = [&] {
        const float before = Heading();
        player.MoveMouse({50, 0});
        RunFor(0.3);
        return std::abs(Heading() - before) > 1;
    };
    EXPECT_TRUE(turnsTheView());

    player.Press(Key::Tab);
    EXPECT_FALSE(turnsTheView()) << "the inventory needs the pointer";
    player.Press(Key::Tab);
    EXPECT_TRUE(turnsTheView());

    player.Press(Key::Escape);
    EXPECT_FALSE(turnsTheView());
    input.ReportMouseMotion({640, 500}, {});
    player.Press(MouseButton::Left, 0.5);
    EXPECT_EQ(rifle.ammoCount, fullMagazine) << "this click only captures it again";
    EXPECT_TRUE(turnsTheView());
}

} // namespace
} // namespace kelmar
