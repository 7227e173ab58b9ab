#pragma once

#include "platform/ui/button.h"

namespace kelmar {

/// One dialog. Its object has the canvas group and the background image, and its first child holds the label
/// and, after it, the buttons.
class MessageElement final : public Component {
public:
    static constexpr char CUSTOM_BUTTON[] = "CustomButtonPrefab(Clone)";
    static constexpr char CUSTOM_BUTTON_SMALL[] = "CustomButtonSmallPrefab(Clone)";

    void OnCreate() override;

    /// Marks the dialog as open.
    void InitCloseButton(bool state);
    void OnCloseButtonClicked();
    void DestroyCustomButtons();

    Ref<ui::Button> closeButton;
    bool isMessageActive = false;
};

} // namespace kelmar
