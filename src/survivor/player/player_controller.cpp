/*
 * Builds the survivor's controller and wires it to the network, the input and the HUD. Creation
 * first collects the parts that both kinds of avatar need and declares the remote calls, then
 * splits: the local survivor gets its noise, camera and HUD references, while a remote copy drops
 * its movement and camera components. The small queries at the end read the aiming state and the
 * HUD through those references.
 */
#include "survivor/player/player_controller.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/physics/character_mover.h"
#include "platform/relay/network_view.h"
#include "shelter/settings/settings_menu_state_manager.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/input/player_input.h"
#include "survivor/movement/player_animator.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/stats/player_noise.h"
#include "survivor/stats/player_stats.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/hud/control_state_manager.h"
#include "zone/hud/ui_manager.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar {

// Defined here because the header only declares `PlayerInput` and `PlayerNoise`, and their
// `unique_ptr` members need the full types to be destroyed.
PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::OnCreate() {
    Object& avatar = GetObject();
    PV = avatar.Get<NetworkView>();
    // Outside multiplayer the avatar counts as local without asking who owns the view.
    isLocal = !GlobalSettings::isMultiplayer || PV->IsMine();
    // Made for remote copies as well, since `OnEnable` and `OnDisable` use it without a check.
    PlayerInput = std::make_unique<kelmar::PlayerInput>();
    PlayerStats = avatar.Get<kelmar::PlayerStats>();
    AvatarSetup = avatar.Get<kelmar::AvatarSetup>();
    AvatarSetup->onAvatarSetCallback.Subscribe(this, &PlayerController::PlayerSoundsEventSetup);
    DeclareCalls();

    if (isLocal) {
        SetUpLocal();
    } else {
        avatar.Get<PlayerStateManager>()->DestroyComponent();
        avatar.Get<kelmar::CameraController>()->DestroyComponent();
    }
}

void PlayerController::DeclareCalls() {
    // Open to anyone because the attacker's peer reports the hit. The checks cover the damage,
    // argument 0, and the actor number, argument 3; the calls below come from the owner, who
    // decides on its own stance and death.
    PV->Handle("RPC_TakeDamage", From::Anyone, this, &PlayerController::RPC_TakeDamage)
        .Check(0, Is::NotNegative)
        .Check(3, Is::SenderOrNoActor);
    PV->Handle("RPC_UseRagdoll", From::Owner, this, &PlayerController::RPC_UseRagdoll).Check(0, Is::NotNegative);
    PV->Handle("RPC_SetUpState", From::Owner, this, &PlayerController::RPC_SetUpState);
    PV->Handle("RPC_SetCrouchState", From::Owner, this, &PlayerController::RPC_SetCrouchState);
    PV->Handle("RPC_SetProneState", From::Owner, this, &PlayerController::RPC_SetProneState);
}

void PlayerController::SetUpLocal() {
    PlayerNoise = std::make_unique<kelmar::PlayerNoise>(*AvatarSetup);
    CharacterController = GetObject().Get<CharacterMover>();
    CameraController = GetObject().Get<kelmar::CameraController>();
    // `Hud` goes through this reference, so it has to be found before the HUD's `Init` below.
    ControlStateManager = Find<kelmar::ControlStateManager>();
    lastFollowTargetPosition_Y = CameraController->upPosePosition;
    // Static, so a value left by an earlier survivor would otherwise carry over.
    allowMovement = false;
    Hud().Init();
    PlayerStats->Init();
    PlaceFrontCheck(PlayerAnimator::POSE_UP);
    // Starts at the present yaw, so the first comparison does not take the spawn rotation for a
    // turn.
    previousRotation = EulerAngles(GetObject().Rotation()).y;

    PlayerInput->Player.Settings.started.Subscribe(
        this, [] { Find<SettingsMenuStateManager>()->OnOpenCloseSettingsButtonClicked(); });
    PlayerInput->Player.FireMode.started.Subscribe(this, [] { Find<WeaponSlotsManager>()->OnShotModeClick(); });
}

void PlayerController::OnEnable() {
    PlayerInput->Enable();
}

void PlayerController::OnDisable() {
    PlayerInput->Disable();
}

void PlayerController::OnPhysicsStep() {
    // Bullets advance by the fixed physics step, whatever the frame rate. `WeaponShooting` can be
    // empty, hence the test.
    if (isLocal && AvatarSetup->WeaponShooting) AvatarSetup->WeaponShooting->UpdateBullets(Time::PHYSICS_STEP);
}

// For the local survivor only: a remote copy's `ControlStateManager` is empty.
UIManager& PlayerController::Hud() const {
    return *ControlStateManager->UIManager;
}

bool PlayerController::IsAiming() const {
    return AvatarSetup->WeaponAiming->isAiming;
}

bool PlayerController::IsFirstPersonAiming() const {
    return IsAiming() && WeaponAiming::isFirstPersonAiming;
}

} // namespace kelmar
