#include "survivor/camera/camera_controller.h"

#include "platform/camera_rig/virtual_camera.h"
#include "platform/core/door.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/input/player_input.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/first_person_aim_camera.h"
#include "survivor/weapons/weapon_aiming.h"
#include "zone/game/game_manager.h"
#include "zone/hud/control_state_manager.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

/// Brings a stick's -1..1 to the size of a finger's movement in pixels.
constexpr float LOOK_ACTION_SCALE = 10;
constexpr float CONTROLLER_CHECK_SECONDS = 2;

/// The gamepads that the game knows are told from other devices by the length of their names.
bool IsKnownGamepad(const std::string& name) {
    constexpr size_t LONG_NAME = 50;
    const size_t length = name.size();
    return length == 19 || length == 23 || length == 24 || length == 33 || length >= LONG_NAME;
}

} // namespace

void CameraController::OnCreate() {
    PSM = GetObject().Get<PlayerStateManager>();
    // A remote copy is made at any time: also while the main camera is off, or after the other one has gone.
    if (IsAwaitingDestruction()) return;

    firstPersonCamera = FindByName(FirstPersonAimCamera::OBJECT_NAME);
    FirstPersonAimCamera = firstPersonCamera->Get<kelmar::FirstPersonAimCamera>();
    thirdPersonCamera = thirdPersonCameraTransform = Camera::Main(GetWorld())->GetObject();
    virtualCamera = Find<VirtualCamera>();
}

void CameraController::OnFirstFrame() {
    StartRoutine(UpdateSettings());
    currentLookingPos.x = EulerAngles(GetObject().Rotation()).y;
    UpdateTouchScreen(Use<Screen>().Resolution().width);
}

void CameraController::OnFrame() {
    if (GameManager::isGamePause) {
        // What was turning the view when the game paused must not go on turning it.
        lookInput = smoothedVelocity = {};
        rightFingerId = NO_FINGER;
        return;
    }
    CheckForControllerConnected();

    const PlayerInput::PlayerActions& actions = Controller().PlayerInput->Player;
    lookInput = actions.Look.Value() * LOOK_ACTION_SCALE;
    if (lookInput == Vec2{0}) GetTouchInput();
    if (std::exchange(wasFreeViewHeld, actions.FreeView.IsHeld()) && !actions.FreeView.IsHeld()) ResetLook();
    if (Avatar().ActiveWeapon->active) Avatar().WeaponAiming->UpdateAiming();
}

void CameraController::OnLateFrame() {
    // A captured mouse is a look finger that never lifts: its turn runs out at once, not with its next movement.
    if (lookInput != Vec2{0} || rightFingerId != NO_FINGER || Use<Input>().IsMouseCaptured()) LookAround();
}

void CameraController::CheckForControllerConnected() {
    if (Time::Now() - lastUpdateCheckControllersTime < CONTROLLER_CHECK_SECONDS) return;
    lastUpdateCheckControllersTime = Time::Now();
    InputController::isUsingPhysicalController = IsUsingJoystick();
    Hud().PlayerVirtualControlsJoystickMouseState(InputController::isUsingPhysicalController);
}

bool CameraController::IsUsingJoystick() {
    return std::ranges::any_of(Use<Input>().GamepadNames(), IsKnownGamepad);
}

PlayerController& CameraController::Controller() const {
    return *PSM->PC;
}

AvatarSetup& CameraController::Avatar() const {
    return *Controller().AvatarSetup;
}

UIManager& CameraController::Hud() const {
    return *Controller().ControlStateManager->UIManager;
}

} // namespace kelmar
