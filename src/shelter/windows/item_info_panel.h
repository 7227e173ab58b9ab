#pragma once

#include "common/widgets/show_hide.h"
#include "platform/ui/widgets.h"
#include "survivor/items/item.h"

namespace kelmar {

class InventorySlot;

/// The focused item's name, type and description, and the buttons that act on it.
class ItemInfoPanel final : public Component, public IShowHide {
public:
    void ShowHide(bool state) override;
    /// Moves the selection to the slot and shows the panel.
    void Focus(InventorySlot& slot);
    void DisplayInfo(const Item& item);

    void ShowHideUseButton(bool state);
    void ShowHideDestroyButton(bool state);
    void ShowHideLootButtons(bool state);
    void ShowHideStashTakeButton(bool state);
    void ShowHideStashSendBackButton(bool state);

    void Use();
    void Remove();
    /// Presses take, else use, whichever is shown.
    void ButtonClickSimulation();
    /// Presses the stash's take, else its send-back.
    void StashButtonClickSimulation();

    Ref<InventorySlot> focusInvSlot;
    Ref<ui::Text> itemNameText, itemTypeText, itemDescriptionText;
    /// Each is on a button's object.
    Ref<ui::CanvasGroup> useButton, destroyButton, takeButton;
    /// Only in the shelter.
    Ref<ui::CanvasGroup> stashTakeButton, stashSendBackButton;
};

} // namespace kelmar
