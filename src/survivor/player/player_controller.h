#pragma once

#include <memory>
#include <string>

#include "platform/core/object.h"
#include "survivor/input/input_controller.h"
#include "survivor/player/damageable.h"

namespace kelmar {

class AvatarSetup;
class CameraController;
class CharacterMover;
class ControlStateManager;
class Handler;
class NetworkView;
class ObjectLauncher;
class PlayerInput;
class PlayerNoise;
class PlayerStats;
class Ragdoll;
class UIManager;

/// Turns the player's input into what the survivor does, and is the one way to hurt a survivor. On a remote copy it
/// only answers calls and plays footsteps: there the references marked "local" stay empty.
class PlayerController final : public Component, public IDamageable {
public:
    /// True while the loot window is shown. In spite of its name, the survivor then stands still.
    static inline bool allowMovement = false;

    PlayerController();
    ~PlayerController() override;

    /// The local survivor, as opposed to the copy of another peer's.
    bool IsLocal() const { return isLocal; }

    // Damage and death.

    void TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool fromPlayer, bool isExplosion) override;
    /// Replaces the avatar with a ragdoll, on every peer.
    void UseRagdoll(float damage, Vec3 direction, bool isHeadshot);
    /// Saves the game, and leaves what was carried in a crate.
    void DropLoot();

    // For the movement states.

    void Move(Vec2 input);
    void ApplyGravity();
    void Jump();
    Routine JumpResetRoutine();

    // Stances.

    /// For the prone button, or else the crouch button. Ignored while a stance is changing.
    void SwitchPlayerPose(bool isProneMode);
    void SetUpState();
    void SetCrouchState();
    void SetProneState();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Ref<NetworkView> PV;
    Ref<kelmar::AvatarSetup> AvatarSetup;
    Ref<kelmar::PlayerStats> PlayerStats;
    std::unique_ptr<kelmar::PlayerInput> PlayerInput;
    kelmar::InputController InputController;
    /// Made by the model's `WeaponAiming`.
    std::shared_ptr<ObjectLauncher> objectLauncher;

    // Local.
    Ref<CharacterMover> CharacterController;
    Ref<kelmar::CameraController> CameraController;
    Ref<kelmar::ControlStateManager> ControlStateManager;
    std::unique_ptr<kelmar::PlayerNoise> PlayerNoise;

    // Set by the template.
    Ref<Object> frontCheckTransform;
    /// Metres a second. Gravity repeats each frame's horizontal move, so the survivor covers twice as much.
    float speed = 1;
    /// Metres a second, upwards.
    float jumpSpeed = 2;
    // Multipliers of `speed`.
    float crouchSpeed = 0.5f;
    float proneSpeed = 0.1f;
    float normalSpeed = 1;
    float sprintSpeed = 1.5f;
    /// Seconds between two footsteps that the infected can hear.
    float interval = 1.8f;

    /// Smoothed; x is to the right, y forwards.
    Vec2 moveInput{0};
    float speedMultiplier = 1;
    /// Metres ahead of the chest in which an obstacle is in the way of the hands, or of an aimed weapon.
    float frontRaycastLength = 0;
    /// One of `PlayerAnimator::POSE_UP`, `POSE_CROUCH` and `POSE_PRONE`.
    int poseIndex = 0;
    /// The present height of the camera's follow point.
    float lastFollowTargetPosition_Y = 0;
    /// Seconds since the last jump began.
    float jumpTimer = 0;
    bool isSprinting = false;
    bool isJumping = false;
    bool isGrounded = false;
    /// Lying down or getting up; the survivor cannot move meanwhile.
    bool isProneTransition = false;
    /// The tag of the ground that was last stood on.
    std::string currentSurfaceTag;

private:
    /// A move input shorter than this counts as none.
    static constexpr float NO_INPUT = 0.01f;

    void DeclareCalls();
    void SetUpLocal();
    UIManager& Hud() const;
    bool IsAiming() const;
    bool IsFirstPersonAiming() const;

    // One frame's input, in player_controller_input.cpp.
    void ReadMoveInput();
    /// False while free look keeps the hands still.
    bool ReadWeaponInput();
    void ReadThrowableSelection();
    void ReadThrowCharge();
    void Throw();
    void ReadStanceInput();
    /// False when the frame's input ends here.
    bool ReadInteraction();
    void KeepOpening(Handler& handler);
    void ReadInventoryInput();
    void ReadSlotInput();

    // In player_controller_movement.cpp.
    float ChooseSpeedMultiplier();
    float AimSpeed();
    float ProneSpeed();
    float Sprint(bool state);
    void SetAnimator(Vec2 input);
    void TurnInSitu();
    void GroundCheck();
    void OtherPlayersGroundCheck();
    /// Whether a shot is allowed.
    bool FrontCheck();

    // In player_controller_stances.cpp.
    void EnterStance(int pose);
    void PlaceFrontCheck(int pose);
    Routine SetNewPoseValues(float newFollowTargetPosition);
    Routine RaiseFollowTarget(float target);
    Routine LowerFollowTarget(float target);
    void ApplyFollowHeight(float height);
    void RPC_SetUpState();
    void RPC_SetCrouchState();
    void RPC_SetProneState();
    void RelayPose(int pose);

    // In player_controller_footsteps.cpp.
    void PlayerSoundsEventSetup();
    void OnAnimationEvent(const std::string& eventName);
    float StepLoudness() const;
    void PlayFootstepSound(bool isMine);
    void PlayProneStepSound(bool isMine);
    void PlayInSituFootstepSound(float rotationDifference);
    void SetNoise(float loudness);

    // In player_controller_damage.cpp.
    void RPC_TakeDamage(float damage, Vec3 direction, bool isHeadshot, int actorNumber, bool isExplosion);
    void RPC_UseRagdoll(float damage, Vec3 direction, bool isHeadshot);
    void BecomeSpectator(Ragdoll& body, int killer);

    bool isLocal = true;
    /// Of falling and jumping, in metres a second.
    Vec3 velocity{0};
    /// The direction of the next jump.
    Vec2 lastMoveInput{0};
    /// The yaw a frame ago.
    float previousRotation = 0;
    /// In this frame, the step of a turn on the spot is the sideways pace.
    bool isTurningInSitu = false;
    float inSituFootstepTimer = 0;
    float lastSetNoiseTime = 0;
    /// The loading bar is being filled by a held "Throw", not by a container.
    bool isChargingThrow = false;
    RoutineHandle relayPoseRoutine;
};

} // namespace kelmar
