#pragma once

#include "platform/ui/button.h"

namespace kelmar {

/// One tab of the shelter menu.
struct ShelterBaseState {
    void EnterState() const;
    void ExitState() const;

    Ref<ui::Button> button;
    /// Carries an `IShelterPanel`.
    Ref<Object> panel;
    /// The panel is told of the exit while it is still active.
    bool exitsBeforeHiding = false;
};

/// The root of the shelter menu: which of its four tabs is open.
class ShelterMenuStateManager final : public Component {
public:
    /// `state` is one of the four below.
    void SwitchState(const ShelterBaseState& state);
    /// Exits all four, whichever is open.
    void DisableAllStates() const;

    ShelterBaseState EncounterPanelState, EquipmentPanelState, TraderPanelState;
    ShelterBaseState CosmeticsPanelState{.button = {}, .panel = {}, .exitsBeforeHiding = true};

private:
    /// The tab last switched to, also while the menu is closed.
    const ShelterBaseState* currentState = nullptr;
};

} // namespace kelmar
