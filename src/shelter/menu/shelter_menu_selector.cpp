/*
 * Opens and closes the shelter menu and turns a tab button into a change of state. A click goes
 * from MenuSelection to ShelterMenuSelector::Select(), which picks the state by the name of the
 * button's object, switches to it and then marks the button as selected. Opening shows the menu's
 * root, exits all tabs and forces the expedition tab.
 */
#include "shelter/menu/shelter_menu_selector.h"

#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/widgets/ui_helper.h"
#include "online/friends/friends_manager.h"
#include "platform/core/door.h"
#include "shelter/cosmetics/cosmetics_panel.h"
#include "shelter/expedition/encounter_panel.h"
#include "shelter/menu/shelter_menu_state_manager.h"
#include "survivor/avatar/avatar_setup.h"
#include "zone/hud/minimap.h"

namespace kelmar {

void MenuSelection::OnCreate() {
    ShelterMenuSelection = GetObject().GetInParents<ShelterMenuSelector>();
    GetObject().Get<ui::Button>()->onClick.Subscribe(this, &MenuSelection::Select);
}

void MenuSelection::Select() {
    // The test stands here and not in the selector, because the mark survives closing the menu.
    // When it was closed on the expedition tab, ForceSelection() must still be able to open that
    // tab again.
    if (!isSelected) ShelterMenuSelection->Select(*this);
}

void ShelterMenuSelector::OnFirstFrame() {
    // Has to be found before ShowMenu() below, which uses it.
    ShelterMenuStateManager = GetObject().GetInParents<kelmar::ShelterMenuStateManager>();
    shelterButton->onClick.Subscribe(this, &ShelterMenuSelector::ShelterButtonClicked);
    exitButton->onClick.Subscribe(this, &ShelterMenuSelector::ExitButtonClicked);
    // Only the menu's own objects are set. SetOpen() would also touch the HUD, the minimap button
    // and the friend buttons.
    ShowMenu(false);
}

void ShelterMenuSelector::ShelterButtonClicked() {
    // The root is made active first, so that Init() enters the tab inside a visible menu.
    SetOpen(true);
    Init();
}

void ShelterMenuSelector::ExitButtonClicked() {
    SetOpen(false);
    CosmeticsPanel& cosmetics = *ShelterMenuStateManager->CosmeticsPanelState.panel->Get<CosmeticsPanel>();
    // The flag is cleared as it is read, so one change leads to one reset, and closing the menu
    // without a change leaves the avatar alone.
    if (std::exchange(cosmetics.isEquipmentChanged, false))
        if (const Ref<AvatarSetup> avatar = AvatarSetup::Mine()) avatar->ResetCosmetics();
    ShelterMenuStateManager->DisableAllStates();
}

void ShelterMenuSelector::SetOpen(bool state) {
    isShelterMenuOpen = state;
    ShowMenu(state);
    UIHelper::ShowHide(hud, !state);
    Find<Minimap>()->ShowHideMinimapButton(!state);
    FriendsManager::instance->SetFriendButtonsContainerState(!state);
}

void ShelterMenuSelector::ShowMenu(bool state) {
    shelterButton->GetObject().SetActive(!state);
    exitButton->GetObject().SetActive(state);
    ShelterMenuStateManager->GetObject().SetActive(state);
}

void ShelterMenuSelector::Init() {
    ShelterMenuStateManager->DisableAllStates();
    ForceSelection(ENCOUNTER_SELECTION);
}

void ShelterMenuSelector::ForceSelection(std::string_view selectionKey) {
    // Neither the child nor its component is checked, so the key must be the exact name of a tab
    // button under this object.
    Select(*GetObject().FindChild(selectionKey)->Get<MenuSelection>());
}

void ShelterMenuSelector::Select(MenuSelection& selection) {
    kelmar::ShelterMenuStateManager& menu = *ShelterMenuStateManager;
    const std::string& name = selection.GetObject().Name();
    // Returns before NewSelection(), so the tab that is open stays both shown and marked.
    if (name == EQUIPMENT_SELECTION && EncounterPanel::isLoading) {
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->YouCannotModifyYourEquipment);
        return;
    }
    if (name == ENCOUNTER_SELECTION) menu.SwitchState(menu.EncounterPanelState);
    if (name == EQUIPMENT_SELECTION) menu.SwitchState(menu.EquipmentPanelState);
    if (name == COSMETIC_SELECTION) menu.SwitchState(menu.CosmeticsPanelState);
    if (name == TRADER_SELECTION) menu.SwitchState(menu.TraderPanelState);
    NewSelection(selection);
}

void ShelterMenuSelector::NewSelection(MenuSelection& newSelection) {
    // The old mark is cleared before the new one is set, as both may be the same button when the
    // menu is opened again. The other way round, that button would end up unmarked.
    if (currentSelection) currentSelection->isSelected = false;
    newSelection.isSelected = true;
    currentSelection = newSelection;
}

} // namespace kelmar
