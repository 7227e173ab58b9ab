/*
 * Counts the presses on a control and derives its state from them.
 */
#include "platform/ui/control.h"

#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace kelmar::ui {

ControlState Control::State() const {
    if (!interactable) return ControlState::Disabled;
    if (IsHeld()) return ControlState::Pressed;
    return GetWorld().Use<UiSystem>().IsHovered(GetObject()) ? ControlState::Hovered : ControlState::Normal;
}

void Control::OnAttach() {
    Element::OnAttach();
    GetRectangle().control = this;
}

void Control::OnPointerDown(const Pointer& /*pointer*/) {
    // A count, since several fingers may hold it at once. An override must call this, and
    // OnPointerUp likewise, to keep it in balance.
    ++fingersDown;
}

void Control::OnPointerUp(const Pointer& /*pointer*/) {
    --fingersDown;
}

} // namespace kelmar::ui
