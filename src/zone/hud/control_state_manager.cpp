/*
 * Each layout passes its entry or exit on to the display as true or false, and the hand and knife
 * layouts also record it in the manager.
 */
#include "zone/hud/control_state_manager.h"

#include "zone/hud/ui_manager.h"

namespace kelmar {

void HandState::Apply(ControlStateManager& manager, bool entering) const {
    manager.isHands = entering;
    manager.UIManager->HandsState(entering);
}

void KnifeState::Apply(ControlStateManager& manager, bool entering) const {
    manager.isKnife = entering;
    manager.UIManager->KnifeState(entering);
}

void RifleState::Apply(ControlStateManager& manager, bool entering) const {
    manager.UIManager->RifleState(entering);
}

void ControlStateManager::SwitchState(const ControlBaseState& state) {
    // The exit must come first: it disables the fire buttons that the next layout's entry may
    // enable.
    currentState->ExitState(*this);
    currentState = &state;
    currentState->EnterState(*this);
}

} // namespace kelmar
