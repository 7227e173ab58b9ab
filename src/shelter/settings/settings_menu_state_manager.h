#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace kelmar {

class SettingsMenuStateManager;

/// One tab of the settings window: while it is on view, its panel is shown and its button cannot be pressed.
class SettingsMenuBaseState {
public:
    using Tab = Ref<ui::Button> SettingsMenuStateManager::*;
    using Panel = Ref<Object> SettingsMenuStateManager::*;

    constexpr SettingsMenuBaseState(Tab tabButton, Panel tabPanel) : button(tabButton), panel(tabPanel) {}

    void EnterState(SettingsMenuStateManager& manager) const { Show(manager, true); }
    void ExitState(SettingsMenuStateManager& manager) const { Show(manager, false); }

private:
    void Show(SettingsMenuStateManager& manager, bool state) const;

    Tab button;
    Panel panel;
};

/// The settings window, and the sign-in scene's language-and-region panel. The game is paused while the window is open.
class SettingsMenuStateManager final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnOpenSettingsButtonClicked() { ShowHideSettingsPanel(true); }
    /// Also goes back to the controls tab.
    void OnCloseSettingsButtonClicked();
    /// Keeps the tab.
    void OnOpenCloseSettingsButtonClicked();
    void ShowHideSettingsPanel(bool show);
    void SwitchState(const SettingsMenuBaseState& state);

    void OnControlsButtonClicked() { PressTab(ControlsPanelState); }
    void OnGraphicsButtonClicked() { PressTab(GraphicsPanelState); }
    void OnAccountButtonClicked() { PressTab(AccountPanelState); }
    void OnLanguageButtonClicked() { PressTab(LanguagePanelState); }

    void OnLanguageRegionOpenButtonClicked();
    void OnLanguageRegionCloseButtonClicked();
    void SetOpenLanguageAndRegionButtonState(bool state);

    /// The window and the tabs' panels are always active, and are hidden by their canvas groups.
    Ref<Object> settingsPanel;
    Ref<ui::Button> closeSettingsButton;
    Ref<ui::Text> gameVersionText;
    Ref<ui::Button> controlsButton, graphicsButton, accountButton, languageButton;
    Ref<Object> controlsPanel, graphicsPanel, accountPanel, languagePanel;

    /// The tab on view was left, or the window was closed.
    Event<> onTabHidden;

    // Only in a scene that has them.
    Ref<Object> LanguageAndRegionPanel;
    Ref<ui::Button> openLanguageAndRegionButton, closeLanguageAndRegionButton;

private:
    using Self = SettingsMenuStateManager;
    static constexpr SettingsMenuBaseState ControlsPanelState{&Self::controlsButton, &Self::controlsPanel};
    static constexpr SettingsMenuBaseState GraphicsPanelState{&Self::graphicsButton, &Self::graphicsPanel};
    static constexpr SettingsMenuBaseState AccountPanelState{&Self::accountButton, &Self::accountPanel};
    static constexpr SettingsMenuBaseState LanguagePanelState{&Self::languageButton, &Self::languagePanel};

    void PressTab(const SettingsMenuBaseState& state);
    void SetGameVersionText();
    void ManageButtonVisibility();

    const SettingsMenuBaseState* currentState = &ControlsPanelState;
};

} // namespace kelmar
