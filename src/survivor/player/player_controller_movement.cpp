/*
 * Moves the survivor through its character controller and finds out what is below and ahead. Move
 * chooses a speed multiplier from pose, aim, melee and sprint, passes the pace to the animator and
 * the network sync, and then shifts the avatar; jumps and gravity work on a separate velocity. A
 * sphere cast downwards supplies isGrounded and the surface tag. A ray from the chest holds the
 * survivor off obstacles and decides whether the weapon may fire.
 */
#include "platform/animation/constraints.h"
#include "platform/core/door.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/player_sync.h"
#include "survivor/input/player_input.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/hud/control_state_manager.h"

namespace kelmar {
namespace {

constexpr float GRAVITY = -9.81f;
/// Metres a second that keep the soles on a downward slope.
constexpr float GROUNDED_FALL_SPEED = -2;
constexpr float BACKWARD_INPUT_LIMIT = -0.5f;

/// From this weight of the aim rig on, the survivor moves at aiming speed.
constexpr float RAISED_WEAPON = 0.5f;
constexpr float AIMING_SPEED = 0.45f;
constexpr float FIRING_SPEED = 0.35f;

constexpr float LEAST_SPRINT_INPUT_FORWARD = 0.7f;
constexpr float MOST_SPRINT_INPUT_SIDEWAYS = 0.5f;
constexpr float SPRINT_STAMINA_PER_SECOND = 4;

constexpr float JUMP_IMPULSE_SECONDS = 0.2f;
constexpr float JUMP_HORIZONTAL_SPEED = 3.5f;
constexpr float JUMP_STAMINA_PER_SECOND = 35;

/// Degrees in one frame.
constexpr float LEAST_STEPPING_TURN = 1;
constexpr float TURNING_SIDESTEP = 0.5f;

constexpr float GROUND_PROBE_RADIUS = 0.3f - Physics::CONTACT_OFFSET;
// Start and radius leave a gap of two contact offsets between the sphere and the ground at the
// avatar's origin, so the cast doesn't begin in touch with the floor that it is to find.
constexpr float GROUND_PROBE_START = 0.3f + Physics::CONTACT_OFFSET;
constexpr float GROUND_PROBE_REACH = 1;

constexpr float LOWERED_WEAPON_REACH = 0.5f;
constexpr float LEAST_STEP_BACK = 0.25f;

Ray GroundProbe(const Object& avatar) {
    return {avatar.Position() + UP * GROUND_PROBE_START, -UP};
}

Vec3 Heading(const Object& avatar, Vec2 input) {
    return avatar.Right() * input.x + avatar.Forward() * input.y;
}

/// Seen from the chest, whether the muzzle is ahead and still on this side of the obstacle.
bool IsMuzzleShortOf(Vec3 chest, Vec3 muzzle, Vec3 obstacle) {
    // The cosine projects the muzzle onto the line to the obstacle. A muzzle 0.7 metres from the
    // chest at a cosine of 0.9 reaches 0.63 metres along it, so an obstacle at 0.8 is still ahead
    // of it and one at 0.6 is not.
    const float alignment = Dot(Normalized(obstacle - chest), Normalized(muzzle - chest));
    return alignment > 0 && alignment * Distance(chest, muzzle) < Distance(chest, obstacle);
}

} // namespace

void PlayerController::Move(Vec2 input) {
    // Only Sprint sets this again, so every other case of ChooseSpeedMultiplier leaves it false.
    isSprinting = false;
    speedMultiplier = ChooseSpeedMultiplier();
    SetAnimator(input);
    // Full backward input moves at half pace, except when prone. The animator was given the value
    // before this limit.
    if (poseIndex != PlayerAnimator::POSE_PRONE) input.y = std::clamp(input.y, BACKWARD_INPUT_LIMIT, 1.0f);
    CharacterController->Move(Heading(GetObject(), input) * (speedMultiplier * speed * Time::Delta()));
    lastMoveInput = input;
}

// The first case that fits wins, so their order matters: a raised weapon comes before the crouch,
// and aiming in a crouch therefore moves at 0.45 or 0.35 instead of crouchSpeed.
float PlayerController::ChooseSpeedMultiplier() {
    if (allowMovement || isProneTransition) return 0;
    if (poseIndex == PlayerAnimator::POSE_PRONE) return ProneSpeed();
    if (AvatarSetup->WeaponAiming->aimLayer->Weight() >= RAISED_WEAPON) return AimSpeed();
    if (poseIndex == PlayerAnimator::POSE_CROUCH) return crouchSpeed;
    if (AvatarSetup->ActiveWeapon->isMeleeAttacking) return normalSpeed;
    return Sprint(PlayerInput->Player.Sprint.IsHeld());
}

// Holding sprint gives up the aim, but this call still returns a slow speed. Faster cases get
// their turn once the aim rig's weight is below RAISED_WEAPON. A pulled trigger or the first
// person view keeps the aim.
float PlayerController::AimSpeed() {
    const bool isTriggerPulled = InputController.IsFire1Press || InputController.IsFire2Press;
    if (PlayerInput->Player.Sprint.IsHeld() && !IsFirstPersonAiming() && !isTriggerPulled)
        AvatarSetup->WeaponAiming->Reset();
    const Ref<WeaponShooting> held = AvatarSetup->WeaponShooting;
    return held && held->isFiring ? FIRING_SPEED : AIMING_SPEED;
}

// Someone lying down can't crawl and aim at once. Sprint gives up the aim and crawls on in the
// same frame, except in first person, where the survivor stays put.
float PlayerController::ProneSpeed() {
    if (!IsAiming()) return proneSpeed;
    if (!PlayerInput->Player.Sprint.IsHeld() || IsFirstPersonAiming()) return 0;
    AvatarSetup->WeaponAiming->Reset();
    return proneSpeed;
}

float PlayerController::Sprint(bool state) {
    // Tests the eased moveInput, so a sprint begins only after the easing has brought the forward
    // part up to 0.7.
    isSprinting = state && !AvatarSetup->ActiveWeapon->isReloading && moveInput.y >= LEAST_SPRINT_INPUT_FORWARD &&
                  std::abs(moveInput.x) < MOST_SPRINT_INPUT_SIDEWAYS;
    // Slowing down from a sprint takes off one unit a second, for example 1.4 to 1.38 in a frame
    // of 0.02 seconds. From a slower pace normalSpeed applies at once.
    if (!isSprinting) return speedMultiplier > normalSpeed ? speedMultiplier - Time::Delta() : normalSpeed;

    PlayerStats->ConsumeStamina(SPRINT_STAMINA_PER_SECOND);
    // Drops the hold when stamina runs out, so that the sprint doesn't go on from the next frame.
    if (PlayerStats->currentStamina <= 0) PlayerInput->Player.Sprint.Reset();
    // A step may pass sprintSpeed by less than one frame's time; the next frame returns exactly
    // sprintSpeed.
    return speedMultiplier < sprintSpeed ? speedMultiplier + Time::Delta() : sprintSpeed;
}

void PlayerController::SetAnimator(Vec2 input) {
    // In the air the pace is zero whatever the input, so the legs don't walk.
    const Vec2 pace = isGrounded ? input * speedMultiplier : Vec2{0};
    // Moving comes after turning in a frame, and must not take back the turn's step, here or on the other peers.
    if (!isTurningInSitu) AvatarSetup->PlayerAnimator->SetPosX(pace.x);
    AvatarSetup->PlayerAnimator->SetPosY(pace.y);

    const Ref<PlayerSync> sync = AvatarSetup->PlayerSync;
    if (!sync) return;
    if (!isTurningInSitu) sync->PosX = pace.x;
    sync->PosY = pace.y;
    sync->lookAtTargetPos = AvatarSetup->WeaponAiming->lookAtTarget->Position();
    sync->isAiming = IsAiming();
}

void PlayerController::TurnInSitu() {
    const float yaw = EulerAngles(GetObject().Rotation()).y;
    // Takes the short way round, so going from 350 to 10 degrees is a turn of 20. The yaw is
    // stored even if the turn proves too small to step.
    const float turn = DeltaAngle(std::exchange(previousRotation, yaw), yaw);
    if (std::abs(turn) <= LEAST_STEPPING_TURN) return;

    isTurningInSitu = true;
    // Turns that get this far exceed one degree, so the clamp leaves just their direction, as -0.5
    // or 0.5.
    const float sidestep = std::clamp(turn, -TURNING_SIDESTEP, TURNING_SIDESTEP);
    AvatarSetup->PlayerAnimator->SetPosX(sidestep);
    if (AvatarSetup->PlayerSync) AvatarSetup->PlayerSync->PosX = sidestep;
    PlayInSituFootstepSound(turn);
}

void PlayerController::ApplyGravity() {
    // Stops fall speed from building up on the ground. An upward velocity is spared, because the
    // probe still reaches the floor just after a jump.
    if (isGrounded && velocity.y < 0) velocity.y = GROUNDED_FALL_SPEED;
    // The horizontal part is what the controller really achieved, while the vertical part is
    // carried over in velocity.y from frame to frame.
    velocity = Horizontal(CharacterController->Velocity()) + UP * (velocity.y + GRAVITY * Time::Delta());
    CharacterController->Move(velocity * Time::Delta());
}

void PlayerController::Jump() {
    // The direction is the input of the latest Move. Subtracting the negative gravity adds one
    // frame's pull to the take-off, about 0.2 metres a second in a frame of 0.02 seconds.
    velocity = Heading(GetObject(), lastMoveInput) * JUMP_HORIZONTAL_SPEED + UP * (jumpSpeed - GRAVITY * Time::Delta());
    CharacterController->Move(velocity * Time::Delta());
    PlayerStats->ConsumeStamina(JUMP_STAMINA_PER_SECOND);
}

Routine PlayerController::JumpResetRoutine() {
    co_await Seconds(JUMP_IMPULSE_SECONDS);
    isJumping = false;
}

void PlayerController::GroundCheck() {
    jumpTimer += Time::Delta();
    const std::optional<RayHit> ground = Use<Physics>().SphereCast(
        GroundProbe(GetObject()), GROUND_PROBE_RADIUS, GROUND_PROBE_REACH, Layers::shootableMask | Layers::waterMask);
    isGrounded = ground.has_value();
    // With no ground in reach the tag of the last surface stays.
    if (ground) currentSurfaceTag = ground->object->Tag();
}

void PlayerController::OtherPlayersGroundCheck() {
    const std::vector<RayHit> hits = Use<Physics>().SphereCastAll(
        GroundProbe(GetObject()), GROUND_PROBE_RADIUS, GROUND_PROBE_REACH, Layers::shootableMask | Layers::waterMask);
    isGrounded = !hits.empty();
    // A player's body and head can lie in the way of the cast, so the surface comes from the first
    // hit that is neither.
    const auto ground = std::ranges::find_if(hits, [](const RayHit& hit) {
        return hit.object->Tag() != Tags::PLAYER_BODY_COLLIDER && hit.object->Tag() != Tags::PLAYER_HEAD_COLLIDER;
    });
    if (ground != hits.end()) currentSurfaceTag = ground->object->Tag();
}

bool PlayerController::FrontCheck() {
    const bool hasFirearm = !ControlStateManager->isHands && !ControlStateManager->isKnife;
    const float reach = hasFirearm && !IsAiming() ? LOWERED_WEAPON_REACH : frontRaycastLength;
    const Vec3 chest = frontCheckTransform->Position();
    const std::optional<RayHit> obstacle = Use<Physics>().Raycast({chest, GetObject().Forward()}, reach,
                                                                  Layers::shootableMask | Layers::IgnoreRaycastMask);

    if (obstacle) {
        // Walking into the obstacle is stopped, whereas a survivor at rest is pushed back: a reach
        // of 0.5 gives the input (0, -0.5). Sideways and backward input passes unchanged.
        if (moveInput.y > 0)
            moveInput.y = 0;
        else if (Length(moveInput) <= NO_INPUT)
            moveInput = {0, -std::clamp(reach, LEAST_STEP_BACK, 1.0f)};
        if (!IsAiming()) return true;
    }

    const Ref<WeaponShooting> held = AvatarSetup->WeaponShooting;
    if (!hasFirearm || !held) return true;
    // While aiming, an obstacle alone doesn't forbid the shot; it does so once the muzzle has
    // reached or passed it or no longer points towards it.
    held->isShotAllowed = !obstacle || IsMuzzleShortOf(chest, held->raycastOrigin->Position(), obstacle->point);
    return held->isShotAllowed;
}

} // namespace kelmar
