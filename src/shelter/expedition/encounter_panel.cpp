/*
 * Lets the player choose mode, map and starting horde level, and writes each choice straight into
 * the settings' GameMode, from which the start reads it. A mode arrow leads through MoveMode() to
 * SetGameMode(), which shows that mode's parts and selects its first map; for horde this also
 * resets the level. While isLoading is set, the mode arrows do nothing and entering the tab again
 * keeps the choice. The three selectors are empty until OnCreate() fills them, so it has to run
 * before any other method that uses them.
 */
#include "shelter/expedition/encounter_panel.h"

#include <fmt/format.h>

#include "common/audio/audio_manager.h"
#include "common/hints/tutorial.h"
#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/lobby/multiplayer.h"
#include "online/lobby/relay_lobby.h"

namespace kelmar {
namespace {

using Mode = GameMode::Mode;
using Scene = Scenes::Scene;

/// In the arrows' order.
constexpr Mode MODES[] = {Mode::Expedition, Mode::Horde};
constexpr int HORDE_LEVEL_STEP = 5;

// A reference into the settings, so a write through it changes the choice itself.
GameMode& Chosen() {
    return *GlobalSettings::instance->GameMode;
}

const PlayerStatistics& Records() {
    return BackendManager::instance->PlayerData.playerStatistics;
}

// The enumerator's name doubles as the key of the translated text, so the two must be renamed
// together.
void WriteMapName(const Ref<ui::Button>& button, Scene scene) {
    button->GetObject().GetInChildren<ui::Text>()->SetText(Languages::Language->GetString(EnumName(scene)));
}

} // namespace

void EncounterPanel::OnCreate() {
    // The size comes from MODES because MoveMode() reads that array with the selector's index.
    modeArrowSelectorBase.emplace(rightModeButton->GetObject(), leftModeButton->GetObject(), std::ssize(MODES));
    hordeLevelQuantitySelector.emplace(increaseHordeLevelButton, decreaseHordeLevelButton);
    mapTabSelector.emplace(
        std::vector{expeditionMapButton_01, expeditionMapButton_02, hordeMapButton_01, hordeMapButton_02}, true, true);
    ConnectButtons();
    Chosen().initialHordeLevel = 1;
    // The flag is static and outlives the panel. A single-player start leaves it set when the
    // scene changes, so a new panel has to clear it.
    isLoading = false;
}

void EncounterPanel::ConnectButtons() {
    const std::pair<Ref<ui::Button>, void (EncounterPanel::*)()> handlers[] = {
        {rightModeButton, &EncounterPanel::OnRightModeButtonClicked},
        {leftModeButton, &EncounterPanel::OnLeftModeButtonClicked},
        {increaseHordeLevelButton, &EncounterPanel::OnIncreaseHordeLevelButtonClicked},
        {decreaseHordeLevelButton, &EncounterPanel::OnDecreaseHordeLevelButtonClicked},
        {expeditionMapButton_01, &EncounterPanel::OnSelectExpedition01},
        {expeditionMapButton_02, &EncounterPanel::OnSelectExpedition02},
        {hordeMapButton_01, &EncounterPanel::OnSelectHordeMap01},
        {hordeMapButton_02, &EncounterPanel::OnSelectHordeMap02},
        {watchAdFuelButton, &EncounterPanel::OnWatchtAdFuelClicked},
        {startButton, &EncounterPanel::OnStartButtonClicked},
        {cancelButton, &EncounterPanel::OnCancelButtonClicked}};
    for (const auto& [button, handler] : handlers) button->onClick.Subscribe(this, handler);
}

void EncounterPanel::Init() {
    // During a search the mode, map and level belong to the game being searched for, and a reset
    // would overwrite them. For the same reason the connection below is left as it is.
    if (!isLoading) ResetMode();
    Tutorial::instance->ShowFirstTimeMenuInfectedZone();
    AudioManager::instance->PlaySfxUI(AudioManager::INFECTED_ZONE_MENU_SECTION);
    UpdateMapSceneNames();
    UpdateFuelCosts();
    if (!isLoading) RelayLobby::ConnectToMasterServer(GlobalSettings::instance->Multiplayer->selectedRegion);
}

void EncounterPanel::Exit() {
    // A running search and a group both still need the connection. This also runs for a tab that
    // was never entered, so it can't assume that Init() came before.
    if (!isLoading && BackendManager::instance->currentGroupId.empty()) RelayLobby::DisconectFromMasterServer();
}

void EncounterPanel::ResetMode() {
    SetGameMode(Mode::Expedition);
    // SetGameMode() does not move the arrows, so they are reset separately to agree with
    // Expedition, the first of MODES.
    modeArrowSelectorBase->Reset();
}

void EncounterPanel::MoveMode(int step) {
    if (isLoading) return;
    // The index is read back from the selector instead of being used as computed: a step of 1 from
    // index 1 asks for 2, while MODES has only 0 and 1. The code relies on the selector to hold a
    // valid index.
    modeArrowSelectorBase->OnForceClick(modeArrowSelectorBase->indexOnView + step);
    SetGameMode(MODES[modeArrowSelectorBase->indexOnView]);
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_01);
}

// Goes to the first map of the mode whatever was chosen before, so the stored scene never stays
// behind on a map of the other mode.
void EncounterPanel::SetGameMode(Mode mode) {
    Chosen().mode = mode;
    DisplayModePanel(mode);
    if (mode == Mode::Horde)
        OnSelectHordeMap01();
    else
        OnSelectExpedition01();
}

// Changes only what is shown and leaves GameMode alone, which lets DisplayJoinedMode() share it.
void EncounterPanel::DisplayModePanel(Mode mode) {
    const bool horde = mode == Mode::Horde;
    expeditionContainer->SetActive(!horde);
    expeditionMapPanel->SetActive(!horde);
    hordeContainer->SetActive(horde);
    hordeMapPanel->SetActive(horde);
    SetSquadMaxSizeUI(horde ? Multiplayer::HORDE_MAX_SQUAD_SIZE : Multiplayer::EXPEDITION_MAX_SQUAD_SIZE);
}

void EncounterPanel::DisplayJoinedMode(Mode mode) {
    // The distance from the start of MODES is the arrow index: Horde gives 1. A mode that is not
    // in the array would give 2, one past the last.
    modeArrowSelectorBase->OnForceClick(static_cast<int>(std::ranges::find(MODES, mode) - MODES));
    DisplayModePanel(mode);
    mapTabSelector->Select(mode == Mode::Horde ? hordeMapButton_01 : expeditionMapButton_01);
    UpdateHordeLevelText();
}

void EncounterPanel::SetSquadMaxSizeUI(int maxSize) {
    squadSizeText->SetText(fmt::format("1 - {}", maxSize));
}

// Moves the highlight and the stored scene together. The mode is not touched, so the button must
// belong to the current one.
void EncounterPanel::SelectMap(Ref<ui::Button> button, Scene scene) {
    mapTabSelector->Select(button);
    Chosen().Scenes.scene = scene;
}

void EncounterPanel::OnSelectHordeMap01() {
    SelectMap(hordeMapButton_01, Scene::Scene_Horde_01);
    ResetHordeLevel(Records().maxHordeLevel01);
}

void EncounterPanel::OnSelectHordeMap02() {
    SelectMap(hordeMapButton_02, Scene::Scene_Horde_02);
    ResetHordeLevel(Records().maxHordeLevel02);
}

// The player's record limits the starting level: a record of 0 gives 1, 37 gives 37 and 250 gives
// 100. The level is then taken from the selector, so the stored value is the one its buttons go on
// from.
void EncounterPanel::ResetHordeLevel(int bestRound) {
    hordeLevelQuantitySelector->Init(std::clamp(bestRound, 1, maxSelectionLevel), HORDE_LEVEL_STEP);
    Chosen().initialHordeLevel = hordeLevelQuantitySelector->quantityIndex;
    UpdateHordeLevelText();
}

void EncounterPanel::OnIncreaseHordeLevelButtonClicked() {
    SetHordeLevel(hordeLevelQuantitySelector->OnIncrementClick());
}

void EncounterPanel::OnDecreaseHordeLevelButtonClicked() {
    SetHordeLevel(hordeLevelQuantitySelector->OnDecrementClick());
}

// Only the two level buttons come through here. ResetHordeLevel() stores the level itself, so
// changing the map or opening the tab does not play the click.
void EncounterPanel::SetHordeLevel(int round) {
    Chosen().initialHordeLevel = round;
    UpdateHordeLevelText();
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_01);
}

// Reads the stored level, so it must be called after initialHordeLevel is written.
void EncounterPanel::UpdateHordeLevelText() {
    hordeLevelText->SetText(fmt::format("{} {}", Languages::Language->Horde, Chosen().initialHordeLevel));
}

void EncounterPanel::UpdateMapSceneNames() {
    WriteMapName(expeditionMapButton_01, Scene::Scene_Encounter_01);
    WriteMapName(hordeMapButton_01, Scene::Scene_Horde_01);
}

void EncounterPanel::UpdateFuelCosts() {
    const std::pair<Ref<ui::Text>, Scene> costs[] = {{expeditionMapFuelCost_01, Scene::Scene_Encounter_01},
                                                     {expeditionMapFuelCost_02, Scene::Scene_Encounter_02},
                                                     {hordeMapFuelCost_01, Scene::Scene_Horde_01},
                                                     {hordeMapFuelCost_02, Scene::Scene_Horde_02}};
    for (const auto& [label, scene] : costs) label->SetText(fmt::format("x{}", FuelCostOf(scene)));
}

int EncounterPanel::FuelCostOf(Scene scene) {
    const auto& costs = BackendManager::instance->dicRequiredSceneFuel;
    // at() throws for a missing key, hence the test first. A scene without an entry costs 0, is
    // labelled "x0" and passes CheckFuel() even with an empty tank.
    return costs.contains(scene) ? costs.at(scene) : 0;
}

} // namespace kelmar
