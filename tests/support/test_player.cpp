/*
 * Turns what a test wants of the survivor into key and mouse reports, and runs frames until the
 * game shows the result. Turning is a feedback loop: the direction is measured, part of the error
 * goes out as mouse motion, and the next frame is measured afresh. Walking adds the forward key to
 * that loop. The methods that set a scene write to the avatar, the camera or the inventory
 * directly instead. Those that need an avatar belong after `EnterShelter` or `WaitUntilInControl`
 * has succeeded.
 */
#include "support/test_player.h"

#include <gtest/gtest.h>

#include "common/hints/tutorial.h"
#include "common/scenes/scene_loader.h"
#include "common/settings/global.h"
#include "common/settings/global_settings.h"
#include "common/widgets/ui_helper.h"
#include "content/items/items.h"
#include "platform/animation/constraints.h"
#include "platform/input/control_paths.h"
#include "platform/physics/physics.h"
#include "platform/storage/stored_settings.h"
#include "shelter/settings/controls.h"
#include "support/signing_in.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/items/inventory.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

/// The yaw and the pitch of a direction, in degrees.
Vec2 Bearing(Vec3 direction) {
    // Yaw runs clockwise from +z, so (1, 0, 0) gives 90; pitch is positive upwards, so (0, 1, 1)
    // gives 45.
    return {Degrees(std::atan2(direction.x, direction.z)),
            Degrees(std::atan2(direction.y, Length(Horizontal(direction))))};
}

void MarkIntroductionsAsSeen() {
    StoredSettings& settings = Use<StoredSettings>();
    settings.SetInt(Global::FIRST_INITIALIZATION_COMPLETE, 1);
    for (const char* hint :
         {Tutorial::FIRST_TIME_SHELTER, Tutorial::FIRST_TIME_MENU_INFECTED_ZONE, Tutorial::FIRST_TIME_MENU_EQUIPMENT,
          Tutorial::FIRST_TIME_MENU_TRADER, Tutorial::FIRST_TIME_MENU_COSMETICS})
        settings.SetInt(hint, 0);
}

} // namespace

TestPlayer::TestPlayer(PlayedGame& played) : ui(TheWorld(), [&played] { played.RunFrames(1); }), game(played) {}

void TestPlayer::EnterShelter(std::string_view nickname) {
    MarkIntroductionsAsSeen();
    if (!SignInAsGuest(game, nickname) || !WaitUntilInControl())
        throw std::runtime_error("the shelter was not reached");
    ClaimDailyReward(game);
    game.RunFrames(2);
}

bool TestPlayer::WaitUntilInControl(double maxSeconds) {
    // While a scene is loading, the first test ends the check before any object of the scene is
    // looked up. `GameManager` is consulted outside the shelter only.
    const auto isInControl = [] {
        return !TheWorld().Scenes().CurrentLoad() && AvatarSetup::Mine() &&
               !UIHelper::IsVisible(Find<SceneLoader>()->canvasGroup) &&
               (GlobalSettings::isShelter || GameManager::instance->isGameStarted);
    };
    if (!game.RunUntil(isInControl, maxSeconds, PlayedGame::LONG_FRAME)) return false;
    // The mouse is captured once the HUD has been laid out.
    game.RunFrames(2);
    return true;
}

PlayerController& TestPlayer::Controller() const {
    return *Avatar().Get<PlayerController>();
}

Object& TestPlayer::Avatar() const {
    return AvatarSetup::Mine()->GetObject();
}

ActiveWeapon& TestPlayer::Hands() const {
    return *AvatarSetup::Mine()->ActiveWeapon;
}

WeaponShooting& TestPlayer::HeldWeapon() const {
    return *AvatarSetup::Mine()->WeaponShooting;
}

Vec3 TestPlayer::Feet() const {
    // The avatar's origin lies `ORIGIN_HEIGHT` above its soles; `PlaceAt` adds the same height.
    return Avatar().Position() - UP * AvatarSetup::ORIGIN_HEIGHT;
}

Ray TestPlayer::LineOfSight() const {
    const CameraController& view = *Controller().CameraController;
    const Object& camera = WeaponAiming::isFirstPersonAiming ? *view.firstPersonCamera : *view.thirdPersonCamera;
    return {camera.Position(), camera.Forward()};
}

void TestPlayer::Report(Key key, bool down) {
    Use<Input>().ReportKey(key, down);
}

void TestPlayer::Report(MouseButton button, bool down) {
    Use<Input>().ReportMouseButton(button, down);
}

void TestPlayer::Report(PadButton button, bool down) {
    Use<Input>().ReportPadButton(button, down);
}

void TestPlayer::MoveMouse(Vec2 pixels) {
    Use<Input>().ReportMouseMotion(Use<Input>().MousePosition(), pixels);
}

void TestPlayer::TurnBy(Vec2 degrees) const {
    // Half the way, since the view's smoothing carries on with the rest.
    constexpr float SHARE = 0.5f;
    constexpr float LOOK_INPUT_PER_PIXEL = 10 / MOUSE_PIXELS_PER_UNIT;
    const CameraController& view = *Controller().CameraController;
    // How far one pixel turns the view in one physics step. Dividing by it turns degrees into
    // pixels: at 0.1 degrees per pixel, 8 degrees become 8 * 0.5 / 0.1 = 40 pixels.
    const float degreesPerPixel = LOOK_INPUT_PER_PIXEL * Time::PHYSICS_STEP * view.lookSensitivity * view.smoothing;
    MoveMouse(degrees * Vec2{1, Controls::yAxisDirection} * (SHARE / degreesPerPixel));
}

float TestPlayer::TurnTowards(Vec3 point) const {
    const Ray sight = LineOfSight();
    const Vec2 now = Bearing(sight.direction);
    const Vec2 wanted = Bearing(point - sight.origin);
    // Yaw wraps round, pitch does not: from 170 to -170 a plain difference would be -340, where
    // the short way is 20. Pitch stays within -90 and 90, so it can be subtracted.
    const Vec2 off{DeltaAngle(now.x, wanted.x), wanted.y - now.y};
    TurnBy(off);
    // The error as it was before this call's mouse motion, which takes effect only once a frame
    // runs.
    return Length(off);
}

bool TestPlayer::AimAt(Vec3 point) const {
    constexpr int MOST_FRAMES = 120;
    constexpr int STEADY_FRAMES = 3;
    constexpr float ON_TARGET_DEGREES = 0.05f;
    int steady = 0;
    for (int frame = 0; frame < MOST_FRAMES && steady < STEADY_FRAMES; ++frame) {
        // The frames on target must follow one another, since the view may merely be swinging past
        // the point: errors of 0.04, 0.04 and 0.2 degrees put the count back to 0.
        steady = TurnTowards(point) < ON_TARGET_DEGREES ? steady + 1 : 0;
        game.RunFrames(1);
    }
    return steady == STEADY_FRAMES;
}

void TestPlayer::RaiseWeapon() const {
    const WeaponAiming& aiming = *AvatarSetup::Mine()->WeaponAiming;
    // When the weapon is already being aimed no click is sent, so a second call merely waits.
    if (!aiming.isAiming) Press(MouseButton::Left);
    EXPECT_TRUE(game.RunUntil([&] { return aiming.aimLayer->Weight() == 1; }, 5)) << "the weapon did not come up";
}

void TestPlayer::LookDownSights() const {
    const CameraController& view = *Controller().CameraController;
    if (!WeaponAiming::isFirstPersonAiming) Press(MouseButton::Right);
    // The flag alone is not enough: the switch between the cameras has to be over as well.
    EXPECT_TRUE(game.RunUntil([&] { return WeaponAiming::isFirstPersonAiming && !view.isSwitchingCam; }, 1));
}

bool TestPlayer::Approach(Vec3 place, float reach, double maxSeconds) const {
    constexpr float FACING_DEGREES = 30;
    // Steers as a side effect of being asked whether to stop. Losing the avatar also ends the run,
    // and the check after it turns that into false. The forward key may still be down on return,
    // so that the legs of a route join without a halt; the caller has to call `Stop`.
    const auto steer = [&] {
        if (!AvatarSetup::Mine()) return true;
        const Vec3 way = Horizontal(place - Feet());
        if (Length(way) <= reach) return true;
        const float off = DeltaAngle(Bearing(Avatar().Forward()).x, Bearing(way).x);
        TurnBy({off, 0});
        // Walks only when roughly facing the place, and otherwise turns on the spot: 45 degrees
        // off releases the key, 20 holds it.
        Report(Key::W, std::abs(off) < FACING_DEGREES);
        return false;
    };
    return game.RunUntil(steer, maxSeconds) && AvatarSetup::Mine();
}

bool TestPlayer::WalkTo(Vec3 place, float reach, double maxSeconds) const {
    const bool arrived = Approach(place, reach, maxSeconds);
    Stop();
    return arrived;
}

bool TestPlayer::FindWayTo(Vec3 place, float reach, double maxSeconds) const {
    constexpr float CORNER_REACH = 0.25f;
    const std::vector<Vec3> corners = Use<Navigation>().FindRoute(Feet(), place);
    // One time limit for the whole route: if the first leg takes 50 of 120 seconds, 70 are left
    // for the rest.
    const double deadline = Time::Now() + maxSeconds;
    bool onTheWay = !corners.empty();
    // Corner 0 is taken to be the starting point and is skipped. Corners in between are passed
    // closely, while `reach` applies to the last one alone. An empty route fails.
    for (size_t index = 1; onTheWay && index < corners.size(); ++index)
        onTheWay = Approach(corners[index], index + 1 < corners.size() ? CORNER_REACH : reach,
                            std::max(deadline - Time::Now(), 0.0));
    Stop();
    return onTheWay;
}

void TestPlayer::Stop() const {
    Release(Key::W);
    // Otherwise it would coast on for most of a metre.
    if (AvatarSetup::Mine()) Controller().moveInput = {};
    game.RunFrames(1);
}

void TestPlayer::TakeStance(int pose) const {
    constexpr double LONG_PRESS = 0.5;
    const PlayerController& controller = Controller();
    if (controller.poseIndex == pose) return;
    // Going prone, and standing up from prone, take a long press; the other changes, such as from
    // prone to a crouch, take a short one.
    const bool byLongPress = pose == PlayerAnimator::POSE_PRONE ||
                             (pose == PlayerAnimator::POSE_UP && controller.poseIndex == PlayerAnimator::POSE_PRONE);
    Press(Key::C, byLongPress ? LONG_PRESS : FrameRunner::FRAME);
    EXPECT_TRUE(game.RunUntil([&] { return !controller.CameraController->isPoseInTransition; }, 3));
    EXPECT_EQ(controller.poseIndex, pose);
}

// Body and view keep separate headings, so both are set, along with the camera's follow point.
// Clearing the input keeps an earlier walk from carrying on at the new place.
void TestPlayer::PlaceAt(Vec3 ground, float heading) const {
    CameraController& view = *Controller().CameraController;
    Avatar().SetPositionAndRotation(ground + UP * AvatarSetup::ORIGIN_HEIGHT, AngleAxis(heading, UP));
    view.currentLookingPos = {heading, 0};
    view.followTransform->SetLocalRotation({});
    Controller().moveInput = {};
    game.RunFrames(2);
}

WeaponShooting& TestPlayer::GiveWeapon(std::string_view id, std::optional<int> rounds) const {
    const Asset<Weapon> weapon = std::dynamic_pointer_cast<const Weapon>(content::LoadItem(id));
    // Reached for an item that is no weapon, too, since the cast then gives null.
    if (!weapon) throw std::invalid_argument(fmt::format("there is no weapon \"{}\"", id));
    // Only a missing `rounds` means a full magazine; 0 gives an empty weapon.
    Hands().PickAndEquip(weapon, rounds.value_or(weapon->magazineCapacity), false);
    game.RunFrames(1);
    return HeldWeapon();
}

void TestPlayer::GiveItem(std::string_view id, int amount) {
    const Asset<Item> item = content::LoadItem(id);
    // A failed assertion returns from here, so that no null item reaches the inventory.
    ASSERT_TRUE(item) << id;
    EXPECT_TRUE(Inventory::instance->Add({item, amount}));
}

float HeadingTo(Vec3 from, Vec3 to) {
    // Height plays no part: from (0, 0, 0) to (1, 5, 0) is 90.
    return Bearing(to - from).x;
}

} // namespace kelmar
