#pragma once

#include <optional>

#include "common/widgets/selectors.h"
#include "platform/ui/text.h"
#include "shelter/menu/shelter_panel.h"
#include "zone/game/game_mode.h"

namespace kelmar {

/// The tab in which a game is chosen and started. The choice is kept in the settings' `GameMode`.
class EncounterPanel final : public Component, public IShelterPanel {
public:
    static constexpr int maxSelectionLevel = 100;

    /// A match is searched for, a room is joined, or a zone is loading.
    static inline bool isLoading = false;

    void OnCreate() override;
    void Init() override;
    void Exit() override;

    void OnStartButtonClicked();
    /// Ignored during the room's countdown.
    void OnCancelButtonClicked();

    // At the start of a search, and again when its room is joined.
    void OnJoinExpedition();
    void OnJoinHorde();
    /// The search is over without a game.
    void OnCancelMatch();

    void ShowHideNoFuelDialog(bool state) { NoFuelDialogPanel->SetActive(state); }

    Ref<ui::Button> rightModeButton, leftModeButton;
    Ref<ui::Text> squadSizeText;

    // A map's button has its name as its first label, and a frame with an animator and a canvas group.
    Ref<Object> expeditionContainer, expeditionMapPanel;
    Ref<ui::Button> expeditionMapButton_01, expeditionMapButton_02;
    Ref<ui::Text> expeditionMapFuelCost_01, expeditionMapFuelCost_02;
    Ref<Object> hordeContainer, hordeMapPanel;
    Ref<ui::Button> hordeMapButton_01, hordeMapButton_02;
    Ref<ui::Text> hordeMapFuelCost_01, hordeMapFuelCost_02;

    /// Exactly one of the two is shown.
    Ref<ui::Button> startButton, cancelButton;
    Ref<ui::Button> increaseHordeLevelButton, decreaseHordeLevelButton;
    Ref<ui::Text> hordeLevelText;
    Ref<Object> NoFuelDialogPanel;
    Ref<ui::Button> watchAdFuelButton;

private:
    // The choice.
    void ConnectButtons();
    void ResetMode();
    void SetGameMode(GameMode::Mode mode);
    void DisplayModePanel(GameMode::Mode mode);
    /// A member of a group is taken into whatever the leader has chosen.
    void DisplayJoinedMode(GameMode::Mode mode);
    void SetSquadMaxSizeUI(int maxSize);
    void OnRightModeButtonClicked() { MoveMode(1); }
    void OnLeftModeButtonClicked() { MoveMode(-1); }
    void MoveMode(int step);
    void OnSelectExpedition01() { SelectMap(expeditionMapButton_01, Scenes::Scene::Scene_Encounter_01); }
    void OnSelectExpedition02() { SelectMap(expeditionMapButton_02, Scenes::Scene::Scene_Encounter_02); }
    void OnSelectHordeMap01();
    void OnSelectHordeMap02();
    void SelectMap(Ref<ui::Button> button, Scenes::Scene scene);
    void ResetHordeLevel(int bestRound);
    void OnIncreaseHordeLevelButtonClicked();
    void OnDecreaseHordeLevelButtonClicked();
    void SetHordeLevel(int round);
    void UpdateHordeLevelText();
    void UpdateMapSceneNames();
    void UpdateFuelCosts();
    static int FuelCostOf(Scenes::Scene scene);

    // The start.
    static bool CheckFuel();
    void OnWatchtAdFuelClicked();
    void CheckEquipmentToStart();
    static void GoToEquipment();
    void AcceptStartExpedition();
    void LoadExpeditionScene();
    void LoadHordeScene();
    void CancelMatch();
    static void SetSearching(bool state);
    void ShowCancelButton(bool state);

    std::optional<ArrowSelectorBase> modeArrowSelectorBase;
    std::optional<QuantitySelectorBase> hordeLevelQuantitySelector;
    std::optional<TabSelectorBase> mapTabSelector;
};

} // namespace kelmar
