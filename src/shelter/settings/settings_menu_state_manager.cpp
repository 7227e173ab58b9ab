/*
 * Drives the settings window as a small state machine with one state per tab. A tab click goes
 * through PressTab to SwitchState, which hides the old panel and shows the new one. Opening or
 * closing the window also sets the game's pause flag and the player's on-screen controls.
 * Listeners to onTabHidden hear of both tab changes and closing.
 */
#include "shelter/settings/settings_menu_state_manager.h"

#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/build_settings.h"
#include "platform/core/door.h"
#include "zone/game/game_manager.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {

// The button and panel are member pointers resolved on the given manager, so a state holds no
// scene references itself. The open tab's button is disabled, so it cannot be pressed again.
void SettingsMenuBaseState::Show(SettingsMenuStateManager& manager, bool state) const {
    (manager.*button)->interactable = !state;
    UIHelper::ShowHide((manager.*panel)->Get<ui::CanvasGroup>(), state);
}

void SettingsMenuStateManager::OnCreate() {
    SetGameVersionText();
    closeSettingsButton->onClick.Subscribe(this, &Self::OnCloseSettingsButtonClicked);
    controlsButton->onClick.Subscribe(this, &Self::OnControlsButtonClicked);
    graphicsButton->onClick.Subscribe(this, &Self::OnGraphicsButtonClicked);
    accountButton->onClick.Subscribe(this, &Self::OnAccountButtonClicked);
    languageButton->onClick.Subscribe(this, &Self::OnLanguageButtonClicked);
    // Starts closed, which also clears the pause flag and raises onTabHidden once.
    ShowHideSettingsPanel(false);
    if (openLanguageAndRegionButton)
        openLanguageAndRegionButton->onClick.Subscribe(this, &Self::OnLanguageRegionOpenButtonClicked);
    if (closeLanguageAndRegionButton)
        closeLanguageAndRegionButton->onClick.Subscribe(this, &Self::OnLanguageRegionCloseButtonClicked);
    SetOpenLanguageAndRegionButtonState(false);
}

void SettingsMenuStateManager::OnFirstFrame() {
    // Exits all four, whatever visibility the scene gave them, because SwitchState hides only the
    // current one.
    for (const auto* state : {&ControlsPanelState, &GraphicsPanelState, &AccountPanelState, &LanguagePanelState})
        state->ExitState(*this);
    SwitchState(ControlsPanelState);
    ManageButtonVisibility();
}

// Returns to the controls tab, so the next opening starts there. Both calls raise onTabHidden, so
// listeners must tolerate hearing it twice.
void SettingsMenuStateManager::OnCloseSettingsButtonClicked() {
    SwitchState(ControlsPanelState);
    ShowHideSettingsPanel(false);
}

// Closing this way keeps the current tab for the next opening, unlike the close button.
void SettingsMenuStateManager::OnOpenCloseSettingsButtonClicked() {
    ShowHideSettingsPanel(!UIHelper::GetState(settingsPanel->Get<ui::CanvasGroup>()));
}

void SettingsMenuStateManager::ShowHideSettingsPanel(bool show) {
    UIHelper::ShowHide(settingsPanel->Get<ui::CanvasGroup>(), show);
    if (!show) onTabHidden.Raise();
    GameManager::isGamePause = show;
    // A scene without a HUD has no controls to switch, and only the pause flag changes.
    if (const Ref<UIManager> hud = Find<UIManager>()) hud->PlayerVirtualControlState(!show);
}

// The old panel is hidden before onTabHidden is raised, and the new one is entered last. Only the
// state's address is kept, so the state must live as long as it is current.
void SettingsMenuStateManager::SwitchState(const SettingsMenuBaseState& state) {
    currentState->ExitState(*this);
    onTabHidden.Raise();
    currentState = &state;
    currentState->EnterState(*this);
}

void SettingsMenuStateManager::PressTab(const SettingsMenuBaseState& state) {
    SwitchState(state);
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_01);
}

void SettingsMenuStateManager::OnLanguageRegionOpenButtonClicked() {
    if (LanguageAndRegionPanel) LanguageAndRegionPanel->SetActive(true);
}

// The reopen button appears only here: OnCreate hides it, and it stays hidden until the language
// and region panel is first closed.
void SettingsMenuStateManager::OnLanguageRegionCloseButtonClicked() {
    LanguageAndRegionPanel->SetActive(false);
    SetOpenLanguageAndRegionButtonState(true);
}

void SettingsMenuStateManager::SetOpenLanguageAndRegionButtonState(bool state) {
    if (openLanguageAndRegionButton) openLanguageAndRegionButton->GetObject().SetActive(state);
}

void SettingsMenuStateManager::SetGameVersionText() {
    gameVersionText->SetText("v" + Use<BuildSettings>().appVersion);
}

// The language and account tabs are offered in the shelter only.
void SettingsMenuStateManager::ManageButtonVisibility() {
    languageButton->GetObject().SetActive(GlobalSettings::isShelter);
    accountButton->GetObject().SetActive(GlobalSettings::isShelter);
}

} // namespace kelmar
