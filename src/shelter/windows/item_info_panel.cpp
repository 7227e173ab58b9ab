/*
 * Shows the focused item and passes button presses on to its slot. `Focus` remembers the slot,
 * `DisplayInfo` writes the texts, and the window that set the focus switches the buttons. A double
 * tap arrives through the two click simulations, which press whichever button is visible, so
 * button visibility also decides what a double tap does.
 */
#include "shelter/windows/item_info_panel.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/enum_names.h"
#include "shelter/windows/inventory_slot.h"

namespace kelmar {
namespace {

void PressFirstVisible(std::initializer_list<Ref<ui::CanvasGroup>> buttons) {
    for (const Ref<ui::CanvasGroup>& button : buttons) {
        // An unset button is passed over like a hidden one; if none is left, nothing is pressed.
        if (!button || !UIHelper::IsVisible(button)) continue;
        button->GetObject().Get<ui::Button>()->Click();
        return;
    }
}

} // namespace

void ItemInfoPanel::ShowHide(bool state) {
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), state);
}

void ItemInfoPanel::Focus(InventorySlot& slot) {
    // Deselecting comes first, so that focusing the same slot again leaves it selected.
    if (focusInvSlot) focusInvSlot->Deselect();
    focusInvSlot = slot;
    slot.Select();
    ShowHide(true);
}

void ItemInfoPanel::DisplayInfo(const Item& item) {
    const MultiLanguageStrings& language = *Languages::Language;
    itemNameText->SetText(language.GetString(item.id));
    // The enum's name serves as the translation key, so renaming an item type also needs a new key
    // in the language data.
    itemTypeText->SetText("(" + language.GetString(EnumName(item.type)) + ")");
    itemTypeText->color = InventorySlot::TypeColor(item.type);
    itemDescriptionText->SetText(language.GetString(item.id + MultiLanguageStrings::DESCRIPTION_KEY));
}

void ItemInfoPanel::ShowHideUseButton(bool state) {
    UIHelper::ShowHide(useButton, state);
}

void ItemInfoPanel::ShowHideDestroyButton(bool state) {
    UIHelper::ShowHide(destroyButton, state);
}

void ItemInfoPanel::ShowHideLootButtons(bool state) {
    UIHelper::ShowHide(takeButton, state);
}

void ItemInfoPanel::ShowHideStashTakeButton(bool state) {
    UIHelper::ShowHide(stashTakeButton, state);
}

void ItemInfoPanel::ShowHideStashSendBackButton(bool state) {
    UIHelper::ShowHide(stashSendBackButton, state);
}

void ItemInfoPanel::Use() {
    if (focusInvSlot) focusInvSlot->UseItem();
}

void ItemInfoPanel::Remove() {
    if (focusInvSlot) focusInvSlot->RemoveItem();
    AudioManager::instance->PlaySfxUI(AudioManager::REMOVE_ITEM);
}

void ItemInfoPanel::ButtonClickSimulation() {
    // After `InventoryUI::SetFocus` at most one of these is visible: take belongs to loot slots,
    // use to carried ones.
    PressFirstVisible({takeButton, useButton});
}

void ItemInfoPanel::StashButtonClickSimulation() {
    PressFirstVisible({stashTakeButton, stashSendBackButton});
}

} // namespace kelmar
