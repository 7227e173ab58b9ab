#pragma once

#include "platform/ui/screen_controls.h"

namespace kelmar {

/// Lets a finger slide onto the touch button of the same object, and off it again.
class OnScreenPointer final : public ui::PointerListener {
public:
    void OnCreate() override { onScreenButton = GetObject().Get<ui::ScreenButton>(); }
    void OnPointerEnter(const ui::Pointer& /*pointer*/) override { onScreenButton->Press(); }
    void OnPointerExit(const ui::Pointer& /*pointer*/) override { onScreenButton->Release(); }

private:
    Ref<ui::ScreenButton> onScreenButton;
};

} // namespace kelmar
