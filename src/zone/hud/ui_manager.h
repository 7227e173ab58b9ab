#pragma once

#include <string>

#include "platform/ui/widgets.h"
#include "survivor/stats/stats_ui.h"

namespace kelmar {

/// The heads-up display of every scene with a player. It shows what it is told, and decides nothing.
class UIManager final : public Component {
public:
    /// When the local player's controller is created.
    void Init();

    void PlayerInventoryState(bool state);
    void PlayerVirtualControlState(bool state) { virtualControls->SetActive(state); }
    void PlayerUIState(bool state) { playerUI->SetActive(state); }
    void GameOverUIState(bool state);
    /// The name is shown literally.
    void SetViewerName(std::string_view playerName, bool isKiller);
    void SearchingMatchUIState(bool state);
    void SetSearchingMatchText(std::string_view text) { searchingMatchText->SetText(text); }
    void CountDownUIState(bool state) { countDownText->GetObject().SetActive(state); }
    void SetCountDownValue(std::string_view text);

    /// Shows the button for what the player faces, by its tag; the empty text is nothing.
    void ManageHandler(std::string_view tag);
    void UpdateSprintImage(bool state);
    void UpdateForbiddenImage(bool state);
    void ShowHideLoadingSlider(bool state);
    void ShowHideCrosshair(bool state);
    void EnableDisableDinamicCrosshair(bool state);
    void ShowHideScopeOverlay(bool state);
    void EnableDisableThrowableButton(bool state);
    /// Fades the overlay to that alpha.
    void SetRadiationLevel(float alphaValue);

    void ShowHideHordeModeHUD(bool state) { hordeModeContainer->SetActive(state); }
    void UpdateRoundInfo(int remainigInfected);
    void DisplayNewHordeRound(int round);

    /// Hides the touch buttons while a gamepad is connected. The layouts below do nothing meanwhile.
    void PlayerVirtualControlsJoystickMouseState(bool state);
    void HandsState(bool state);
    void KnifeState(bool state);
    void RifleState(bool state);
    void PistolState(bool state) { RifleState(state); }

    void OnExitButtonClicked();
    void OnCancelSearchingMatchButtonClicked();

    /// The root of the touch controls.
    Ref<Object> virtualControls;
    Ref<ui::CanvasGroup> joystickTouchArea, poseButton, jumpButton, inventoryButton, throwButton;
    Ref<ui::CanvasGroup> pickupButton, openLootButton, doorInteractButton;
    Ref<ui::CanvasGroup> freeViewButton, cameraButton, aimButton, fireButton_1, fireButton_2, reloadButton;
    /// Fills while an interaction or a throw is held.
    Ref<ui::Slider> loadingSlider;
    Ref<Object> sprintImage;
    /// Shown while something blocks the muzzle.
    Ref<Object> forbiddenImage;

    Ref<Object> playerUI;
    /// Its children are the static and the dynamic crosshair.
    Ref<ui::CanvasGroup> crosshair;
    Ref<ui::CanvasGroup> playerInventoryCanvas, playerLoot, panelBotton;
    /// Its children 1 and 2 are the health and the stamina bar.
    Ref<ui::CanvasGroup> playerStats;
    kelmar::StatsUI StatsUI;

    Ref<ui::Image> throwSlot;
    float throwPressTime = 0;
    bool throwIsPressing = false;

    Ref<ui::CanvasGroup> scopeOverlay;
    Ref<ui::Text> countDownText;
    Ref<Object> spectatorMode;
    Ref<ui::Text> viewerName;
    Ref<ui::Button> exitButton;
    Ref<Object> searchingMatchContainer;
    Ref<ui::Text> searchingMatchText;
    Ref<ui::Button> cancelSearchingMatchButton;
    Ref<ui::Image> radiationOverlay;

    Asset<ui::Sprite> standupIcon, crouchIcon, proneIcon, fireIcon, knifeIcon;

    Ref<Object> hordeModeContainer;
    Ref<ui::Text> hordeNumberAnnouncementText, hordeNumberText, remainingInfectedText;

    /// What `ManageHandler` was given last.
    std::string lastHandlerTag = "null";

private:
    void ConnectButtons();
    void SetFireButtons(bool usable, const Asset<ui::Sprite>& icon);
    Routine FadeRadiation(float target);

    Ref<ui::CanvasGroup> loadingSliderCanvas;
    Ref<Object> crosshairStatic, crosshairDinamic;
    RoutineHandle radiationFade;
    bool isLoadingSliderShown = true;
    bool lastExternalJoystickState = false;
};

} // namespace kelmar
