/*
 * Switches the menu's tabs by exiting the last state before entering the next, with the button's
 * look and the panel's activity changed in the same step.
 */
#include "shelter/menu/shelter_menu_state_manager.h"

#include "common/widgets/colors.h"
#include "common/widgets/ui_helper.h"
#include "shelter/menu/shelter_panel.h"

namespace kelmar {
namespace {

constexpr float UNSELECTED_SCALE = 0.65f;

void Highlight(const Ref<ui::Button>& button, bool selected) {
    UIHelper::ChangeScale(button, selected ? 1 : UNSELECTED_SCALE);
    UIHelper::ChangeImageColor(button->GetObject(),
                               Colors::GetColor32(selected ? Colors::mainButtonDisabled : Colors::mainButtonEnabled));
    button->interactable = !selected;
}

} // namespace

void ShelterBaseState::EnterState() const {
    Highlight(button, true);
    // The panel is active before Init() is called on it.
    panel->SetActive(true);
    panel->Get<IShelterPanel>()->Init();
}

void ShelterBaseState::ExitState() const {
    Highlight(button, false);
    // Most panels are hidden before Exit(); with exitsBeforeHiding set, the SetActive() at the end
    // does the hiding.
    if (!exitsBeforeHiding) panel->SetActive(false);
    panel->Get<IShelterPanel>()->Exit();
    panel->SetActive(false);
}

void ShelterMenuStateManager::SwitchState(const ShelterBaseState& state) {
    if (currentState) currentState->ExitState();
    // DisableAllStates() leaves this pointer alone, so the first switch after it exits the last
    // tab once more.
    currentState = &state;
    state.EnterState();
}

void ShelterMenuStateManager::DisableAllStates() const {
    for (const ShelterBaseState* state :
         {&EncounterPanelState, &EquipmentPanelState, &CosmeticsPanelState, &TraderPanelState})
        state->ExitState();
}

} // namespace kelmar
