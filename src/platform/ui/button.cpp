/*
 * Raises the events of buttons and toggles when they are clicked or set.
 */
#include "platform/ui/button.h"

namespace kelmar::ui {

void Button::Click() {
    if (interactable && IsRunning()) onClick.Raise();
}

void Toggle::SetOn(bool state) {
    // Setting the same state again raises nothing, so toggles that set each other come to rest.
    if (on == state) return;
    on = state;
    ShowMarks();
    onValueChanged.Raise(state);
}

void Toggle::OnPointerClick(const Pointer& /*pointer*/) {
    if (interactable) SetOn(!on);
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

} // namespace kelmar::ui
