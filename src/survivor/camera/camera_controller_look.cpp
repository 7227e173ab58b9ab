/*
 * Turns look input into the yaw and pitch of the view. `GetTouchInput` fills `lookInput` from the
 * look finger, and later in the frame `LookAround` smooths it into `smoothedVelocity` and hands
 * that to the survivor's turn or to the free view. A turn rotates the survivor for yaw and the
 * follow point for pitch; the free view rotates the follow point alone and keeps angles of its
 * own. `ResetLook` ends the free view and brings the camera back to the survivor's heading.
 */
#include "platform/core/door.h"
#include "platform/input/input.h"
#include "shelter/settings/controls.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/input/player_input.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/weapon_aiming.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

/// The part of the screen's width, from the left, that belongs to the walking thumb.
constexpr float MOVE_AREA = 0.33f;

// After resting this long on a target, a finger starts its next movement slowly.
constexpr float RESTED_SECONDS = 0.35f;
constexpr float SLOW_START_SECONDS = 0.5f;
constexpr float SLOW_START_GROWTH = 50;
constexpr float SLOW_START_TOP_RATE = 25;
constexpr float HAS_MOVED = -1;

// Degrees.
constexpr float PITCH_LIMIT = 50;
constexpr float LOWEST_PRONE_PITCH = -10;
constexpr float HIGHEST_PRONE_PITCH = 20;
constexpr float FREE_PITCH_LIMIT = 80;

constexpr Vec2 PRONE_TURN_SCALE{0.5f, 0.8f};
constexpr float FREE_LOOK_SCALE = 2.5f;

} // namespace

void CameraController::GetTouchInput() {
    for (const Touch& touch : Use<Input>().Touches()) {
        const bool isLookFinger = touch.fingerId == rightFingerId;
        switch (touch.stage) {
            case Touch::Stage::Began:
                // One look finger at a time: a second is ignored until the first lifts. On a
                // screen 1000 wide, a touch at x 300 is left to walking and one at 400 turns the
                // view.
                if (rightFingerId != NO_FINGER || touch.position.x / static_cast<float>(currentWidth) <= MOVE_AREA)
                    break;
                rightFingerId = touch.fingerId;
                smoothTimer = stationaryTimer = 0;
                break;
            case Touch::Stage::Moved:
                if (isLookFinger) FollowLookFinger(touch);
                break;
            case Touch::Stage::Stationary:
                if (Avatar().WeaponAiming->isAiming && stationaryTimer != HAS_MOVED) stationaryTimer += Time::Delta();
                break;
            case Touch::Stage::Ended:
            case Touch::Stage::Canceled:
                if (isLookFinger) rightFingerId = NO_FINGER;
                break;
        }
    }
}

void CameraController::FollowLookFinger(const Touch& touch) {
    const Vec2 delta = touch.delta * screenScale;
    if (stationaryTimer > RESTED_SECONDS && smoothTimer < SLOW_START_SECONDS) {
        // The caller leaves `lookInput` at zero, so the result is a share of the finger's
        // movement. At 60 frames a second, a timer of 0.1 gives a rate of 5 and so 5/60 of the
        // movement; at the end of the slow start it is 25/60.
        const float rate = std::clamp(smoothTimer * SLOW_START_GROWTH, 1.0f, SLOW_START_TOP_RATE);
        lookInput = Lerp(lookInput, delta, rate * Time::Delta());
        smoothTimer += Time::Delta();
    } else {
        lookInput = delta;
        // Stays until the next touch begins, so a finger that moves before it has rested long
        // enough gets no slow start in that touch.
        stationaryTimer = HAS_MOVED;
    }
}

void CameraController::LookAround() {
    const Vec2 input{lookInput.x, lookInput.y * static_cast<float>(Controls::yAxisDirection)};
    // At a smoothing of 1 the new value is taken whole; at 2 the velocity goes half of the way
    // and, without input, halves each frame. The factor `smoothing` cancels the smaller share, so
    // the first step from rest is equally large at either setting.
    smoothedVelocity =
        Lerp(smoothedVelocity, input * (Time::PHYSICS_STEP * lookSensitivity * smoothing), 1 / smoothing);

    if (Controller().PlayerInput->Player.FreeView.IsHeld() && !WeaponAiming::isFirstPersonAiming)
        SetFreeView();
    else
        TurnSurvivor();
}

void CameraController::TurnSurvivor() {
    const bool isProne = Controller().poseIndex == PlayerAnimator::POSE_PRONE;
    if (isProne) smoothedVelocity *= PRONE_TURN_SCALE;
    currentLookingPos += smoothedVelocity;
    float& pitch = currentLookingPos.y;
    // Lying down while looking up at 40 degrees brings the pitch to 20 with the next turn.
    pitch = isProne ? std::clamp(pitch, LOWEST_PRONE_PITCH, HIGHEST_PRONE_PITCH)
                    : std::clamp(pitch, -PITCH_LIMIT, PITCH_LIMIT);

    followTransform->SetLocalRotation(AngleAxis(-pitch, RIGHT));
    GetObject().SetLocalRotation(AngleAxis(currentLookingPos.x, UP));
    // Lets the free view begin at the present pitch, without a jump.
    freeViewCurrentLookingPos.y = pitch;
    Hud().ShowHideCrosshair(!WeaponAiming::isFirstPersonAiming);
}

void CameraController::SetFreeView() {
    Vec2& view = freeViewCurrentLookingPos;
    view += smoothedVelocity * FREE_LOOK_SCALE;
    view.y = std::clamp(view.y, -FREE_PITCH_LIMIT, FREE_PITCH_LIMIT);
    // The yaw is applied outside the pitch, which keeps the horizon level. It isn't clamped, so
    // the view can go full circle.
    followTransform->SetLocalRotation(AngleAxis(view.x, UP) * AngleAxis(-view.y, RIGHT));
    Avatar().WeaponAiming->SetLookAtTargetFreeView();
    Hud().ShowHideCrosshair(false);
}

void CameraController::ResetLook() {
    Controller().PlayerInput->Player.FreeView.Reset();
    freeViewCurrentLookingPos.x = 0;
    StartRoutine(ResetAimLayerPose());
    // With free view no longer held, this takes the `TurnSurvivor` branch, which sets the follow
    // point's sideways angle back to zero.
    LookAround();
    // Otherwise the rest of the free view's swing would carry on into the survivor's turn.
    smoothedVelocity = {};
}

Routine CameraController::ResetAimLayerPose() {
    // The camera is back behind the shoulder only at the end of this frame.
    co_await NextFrame();
    Avatar().WeaponAiming->SetCameraAimingTarget();
}

} // namespace kelmar
