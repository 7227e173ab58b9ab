/*
 * Keeps a dialog's open flag and tidies up on closing. InitCloseButton raises the flag;
 * OnCloseButtonClicked, reached from the close button or a custom one, lowers it, removes the
 * custom buttons and hides the group.
 */
#include "common/messages/message_element.h"

#include "common/widgets/ui_helper.h"

namespace kelmar {

void MessageElement::OnCreate() {
    closeButton->onClick.Subscribe(this, &MessageElement::OnCloseButtonClicked);
}

void MessageElement::InitCloseButton(bool state) {
    isMessageActive = true;
    closeButton->GetObject().SetActive(state);
}

void MessageElement::OnCloseButtonClicked() {
    isMessageActive = false;
    DestroyCustomButtons();
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), false);
}

void MessageElement::DestroyCustomButtons() {
    // The buttons are known by object name, so renaming a button prefab means changing its
    // constant too, or its buttons stay for the next opening.
    for (Object* child : GetObject().Child(0)->Children())
        if (child->Name() == CUSTOM_BUTTON || child->Name() == CUSTOM_BUTTON_SMALL) child->Destroy();
}

} // namespace kelmar
