/*
 * Turns calls from the game into the visibility, text and sprites of the display's widgets. Init
 * has to run first, because it looks up the stat bars, the two crosshairs and the loading slider's
 * canvas that later calls use. Several methods remember the last state they were given and return
 * early when it repeats. The gamepad flag is shared: it hides the touch buttons and also makes the
 * weapon layouts do nothing.
 */
#include "zone/hud/ui_manager.h"

#include "common/language/languages.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/door.h"
#include "platform/core/strings.h"
#include "platform/text/rich_text.h"
#include "shelter/expedition/encounter_panel.h"
#include "shelter/settings/controls_panel.h"
#include "zone/game/game_manager.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

constexpr float RADIATION_FADE_SECONDS = 2;
constexpr float ANNOUNCEMENT_SECONDS = 3;

std::string Counter(std::string_view id, int number) {
    return fmt::format("<b>{}: </b>{}", Languages::Language->GetString(id), number);
}

// Activates the label as well, because Init leaves the horde labels inactive.
void Show(const Ref<ui::Text>& label, std::string_view text) {
    label->SetText(text);
    label->GetObject().SetActive(true);
}

} // namespace

void UIManager::Init() {
    const Object& stats = playerStats->GetObject();
    StatsUI = {stats.Child(1)->Get<ui::Slider>(), stats.Child(2)->Get<ui::Slider>()};
    loadingSliderCanvas = loadingSlider->GetObject().Get<ui::CanvasGroup>();
    UIHelper::ShowHide(playerInventoryCanvas, false);
    UIHelper::ShowHide(playerLoot, false);
    UIHelper::SetTransparency(radiationOverlay, 0);
    sprintImage->SetActive(false);
    forbiddenImage->SetActive(false);
    crosshairStatic = crosshair->GetObject().Child(0);
    crosshairDinamic = crosshair->GetObject().Child(1);
    GameOverUIState(false);
    SearchingMatchUIState(false);
    for (const Ref<ui::Text>& label : {hordeNumberAnnouncementText, hordeNumberText, remainingInfectedText})
        label->GetObject().SetActive(false);
    ConnectButtons();
}

void UIManager::ConnectButtons() {
    // The buttons are connected together, so the exit button's subscription stands for all of them
    // and a repeated Init adds no second handler.
    if (exitButton->onClick.IsSubscribed(this)) return;
    exitButton->onClick.Subscribe(this, &UIManager::OnExitButtonClicked);
    cancelSearchingMatchButton->onClick.Subscribe(this, &UIManager::OnCancelSearchingMatchButtonClicked);
    // The panel is looked for even while inactive. Without one, the camera button gets no handler
    // here.
    if (const Ref<ControlsPanel> panel = Find<ControlsPanel>(Search::IncludeInactive))
        cameraButton->GetObject().Get<ui::Button>()->onClick.Subscribe(
            panel.Get(), &ControlsPanel::OnCameraPerspectivePlayerUIButtonClicked);
}

void UIManager::PlayerInventoryState(bool state) {
    UIHelper::ShowHide(playerInventoryCanvas, state);
}

void UIManager::GameOverUIState(bool state) {
    spectatorMode->SetActive(state);
    exitButton->GetObject().SetActive(state);
    // An empty name keeps the label as it is; SetViewerName shows it once there is a name to show.
    if (state && !viewerName->GetText().empty()) viewerName->GetObject().SetActive(true);
}

void UIManager::SetViewerName(std::string_view playerName, bool isKiller) {
    // Only the name goes through Literal, so the colour tags around it still work while tags typed
    // into the name appear as plain text.
    viewerName->SetText(Languages::Language->Watching + (isKiller ? " <color=red>" : " <color=#16FF00>") +
                        Literal(playerName) + "</color>");
    // The spectator may choose whom to watch after the panel has opened.
    if (spectatorMode->IsActiveSelf()) viewerName->GetObject().SetActive(true);
}

void UIManager::SearchingMatchUIState(bool state) {
    searchingMatchContainer->SetActive(state);
    // Restores the default text on hiding, so the next search does not open with the last message
    // of this one.
    if (!state) searchingMatchText->SetText(Languages::Language->Searching + "...");
}

void UIManager::SetCountDownValue(std::string_view text) {
    Show(countDownText, text);
}

void UIManager::ManageHandler(std::string_view tag) {
    // The stored tag starts as "null", so a first call that faces nothing still gets through and
    // hides the three buttons.
    if (tag == lastHandlerTag) return;
    UIHelper::ShowHide(pickupButton, tag == Tags::ITEM);
    UIHelper::ShowHide(openLootButton, tag == Tags::ITEM_LOOT);
    UIHelper::ShowHide(doorInteractButton, tag == Tags::DOOR);
    lastHandlerTag = tag;
}

void UIManager::UpdateSprintImage(bool state) {
    sprintImage->SetActive(state);
}

void UIManager::UpdateForbiddenImage(bool state) {
    forbiddenImage->SetActive(state);
}

void UIManager::ShowHideLoadingSlider(bool state) {
    // The exchange stores the new state and yields the old one, so the canvas is touched only on a
    // change. The flag starts true, which lets the first request to hide pass.
    if (std::exchange(isLoadingSliderShown, state) != state) UIHelper::ShowHide(loadingSliderCanvas, state);
}

void UIManager::ShowHideCrosshair(bool state) {
    UIHelper::ShowHide(crosshair, state);
}

void UIManager::EnableDisableDinamicCrosshair(bool state) {
    // The dynamic crosshair's own active flag serves as the stored state, and the static one is
    // set to its opposite.
    if (crosshairDinamic->IsActiveSelf() == state) return;
    crosshairDinamic->SetActive(state);
    crosshairStatic->SetActive(!state);
}

void UIManager::ShowHideScopeOverlay(bool state) {
    UIHelper::ShowHide(scopeOverlay, state);
    UIHelper::ShowHide(panelBotton, !state);
}

void UIManager::EnableDisableThrowableButton(bool state) {
    throwSlot->GetObject().SetActive(state);
    UIHelper::ShowHide(throwButton, state);
}

void UIManager::SetRadiationLevel(float alphaValue) {
    // Two fades must not write the same alpha. The new one starts from the value reached: a fade
    // from 0 to 0.8 stopped after one second leaves 0.4.
    radiationFade.Stop();
    radiationFade = StartRoutine(FadeRadiation(alphaValue));
}

Routine UIManager::FadeRadiation(float target) {
    // The overlay has to be active before the first step of a fade in; after a fade to 0 it is
    // switched off again at the end.
    if (target != 0) radiationOverlay->GetObject().SetActive(true);
    const float from = radiationOverlay->color.a;
    for (float elapsed = 0; elapsed < RADIATION_FADE_SECONDS; elapsed += Time::Delta()) {
        UIHelper::SetTransparency(radiationOverlay, Lerp(from, target, elapsed / RADIATION_FADE_SECONDS));
        co_await NextFrame();
    }
    // The loop ends without drawing the full ratio of 1, so the exact target is set here.
    UIHelper::SetTransparency(radiationOverlay, target);
    if (target == 0) radiationOverlay->GetObject().SetActive(false);
}

void UIManager::UpdateRoundInfo(int remainigInfected) {
    Show(remainingInfectedText, Counter(MultiLanguageStrings::REMAINING_INFECTED_ID, remainigInfected));
}

void UIManager::DisplayNewHordeRound(int round) {
    const std::string horde = Languages::Language->GetString(MultiLanguageStrings::HORDE_ID);
    Show(hordeNumberText, Counter(MultiLanguageStrings::HORDE_ID, round));
    // The old round's count stays hidden until UpdateRoundInfo brings a new one.
    remainingInfectedText->GetObject().SetActive(false);
    Show(hordeNumberAnnouncementText, fmt::format("{}  {}", ToUpper(horde), round));
    After(ANNOUNCEMENT_SECONDS, [this] { hordeNumberAnnouncementText->GetObject().SetActive(false); });
}

void UIManager::PlayerVirtualControlsJoystickMouseState(bool state) {
    // Stores the flag that the layouts below test, and skips the buttons when it has not changed.
    if (std::exchange(lastExternalJoystickState, state) == state) return;
    for (const Ref<ui::CanvasGroup>& control : {joystickTouchArea, jumpButton, poseButton, freeViewButton, cameraButton,
                                                aimButton, fireButton_1, fireButton_2, reloadButton})
        UIHelper::ShowHide(control, !state);
}

// Entering and leaving do the same, since empty hands have nothing to fire. The null icon keeps
// the current sprite, and the next layout's entry enables the buttons again if it needs them.
void UIManager::HandsState(bool /*state*/) {
    if (!lastExternalJoystickState) SetFireButtons(false, nullptr);
}

void UIManager::KnifeState(bool state) {
    if (!lastExternalJoystickState) SetFireButtons(state, knifeIcon);
}

// Aiming and reloading belong to firearms alone, so leaving this layout disables both along with
// the fire buttons.
void UIManager::RifleState(bool state) {
    if (lastExternalJoystickState) return;
    UIHelper::EnableDisable(aimButton, state);
    UIHelper::EnableDisable(reloadButton, state);
    SetFireButtons(state, fireIcon);
}

void UIManager::SetFireButtons(bool usable, const Asset<ui::Sprite>& icon) {
    for (const Ref<ui::CanvasGroup>& button : {fireButton_1, fireButton_2}) {
        UIHelper::EnableDisable(button, usable);
        if (icon) UIHelper::ChangeSprite(button, icon);
    }
}

void UIManager::OnExitButtonClicked() {
    // Keeps a second press from asking for the shelter again.
    exitButton->interactable = false;
    GameManager::instance->GoShelter();
}

void UIManager::OnCancelSearchingMatchButtonClicked() {
    if (const Ref<EncounterPanel> panel = Find<EncounterPanel>(Search::IncludeInactive)) panel->OnCancelButtonClicked();
}

} // namespace kelmar
