/*
 * Decides each frame whether the survivor walks or is in a jump. Moving hands over to jumping on a
 * permitted press; jumping rises while `isJumping` holds, then falls until `isGrounded`, and hands
 * back. The states keep no data of their own: the flags and the jump timer live on the controller.
 */
#include "survivor/movement/player_states.h"

#include "common/audio/audio_manager.h"
#include "platform/core/door.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/input/player_input.h"
#include "survivor/movement/player_animator.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"

namespace kelmar {
namespace {

constexpr float SECONDS_BETWEEN_JUMPS = 1.2f;

void PlayJumpSound(std::string_view name) {
    constexpr float VOLUME = 0.5f;
    AudioManager::instance->PlaySFX(name, VOLUME, Random::Range(0.95f, 1.0f));
}

} // namespace

void PlayerMovingState::UpdateState(PlayerStateManager& state, Vec2 movementInput) {
    // On the frame of take-off the move and the gravity below still run once; the jump itself
    // starts with the next update.
    CheckSwitchStates(state);
    state.PC->Move(movementInput);
    state.PC->ApplyGravity();
}

void PlayerMovingState::CheckSwitchStates(PlayerStateManager& state) {
    PlayerController& survivor = *state.PC;
    // The timer has to be past the limit: 1.3 seconds after the last jump passes, 1.1 does not.
    const bool canJump = survivor.poseIndex == PlayerAnimator::POSE_UP && survivor.isGrounded && !survivor.isJumping &&
                         survivor.jumpTimer > SECONDS_BETWEEN_JUMPS;
    if (!canJump || !survivor.PlayerInput->Player.Jump.WasPressed()) return;
    survivor.jumpTimer = 0;
    state.SwitchState(state.PlayerJumpingState);
}

void PlayerJumpingState::EnterState(PlayerStateManager& state) {
    PlayerController& survivor = *state.PC;
    survivor.isJumping = true;
    survivor.StartRoutine(survivor.JumpResetRoutine());
    survivor.AvatarSetup->PlayerAnimator->SetTrigger(PlayerAnimator::JUMP);
    PlayJumpSound(AudioManager::JUMP);
}

void PlayerJumpingState::UpdateState(PlayerStateManager& state, Vec2 /*movementInput*/) {
    // Tested before the ground, so ground contact right after take-off does not end the jump.
    if (state.PC->isJumping) {
        state.PC->Jump();
    } else if (!state.PC->isGrounded) {
        state.PC->ApplyGravity();
    } else {
        PlayJumpSound(AudioManager::JUMP_LAND);
        state.SwitchState(state.PlayerMovingState);
    }
}

} // namespace kelmar
