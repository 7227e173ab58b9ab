#include "platform/ui/graphic.h"

namespace kelmar::ui {

Look Looks::In(ControlState state) const {
    switch (state) {
        case ControlState::Hovered: return hovered;
        case ControlState::Pressed: return pressed;
        case ControlState::Disabled: return disabled;
        case ControlState::Normal: break;
    }
    return {};
}

void Graphic::OnAttach() {
    Element::OnAttach();
    GetRectangle().graphic = this;
}

} // namespace kelmar::ui
