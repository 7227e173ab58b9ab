/*
 * Runs one movement state at a time, starting with moving on the first frame, and passes it the
 * controller's input every frame.
 */
#include "survivor/movement/player_state_manager.h"

#include "survivor/player/player_controller.h"

namespace kelmar {

void PlayerStateManager::OnCreate() {
    PC = GetObject().Get<PlayerController>();
}

void PlayerStateManager::OnFirstFrame() {
    SwitchState(PlayerMovingState);
}

void PlayerStateManager::OnFrame() {
    currentState->UpdateState(*this, PC->moveInput);
}

void PlayerStateManager::SwitchState(PlayerBaseState& state) {
    // Set before entering, so that a switch made inside `EnterState` stands.
    currentState = &state;
    state.EnterState(*this);
}

void PlayerStateManager::ExitState() {
    currentState->ExitState(*this);
}

} // namespace kelmar
