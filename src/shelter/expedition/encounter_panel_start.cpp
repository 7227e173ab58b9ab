/*
 * Takes a press of the start button through its checks and into an online search or a
 * single-player load. Group membership, a running search and fuel are checked for both modes; an
 * expedition then asks about missing equipment and looks at server capacity and squad size. The
 * online paths prepare the stash buffer and mark the search before they call the lobby. isLoading
 * is the state they share: it blocks a second start until OnCancelMatch() clears it or a new panel
 * is created.
 */
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "common/widgets/colors.h"
#include "online/backend/backend_manager.h"
#include "online/friends/friends_manager.h"
#include "online/lobby/multiplayer.h"
#include "online/lobby/relay_lobby.h"
#include "online/lobby/relay_room.h"
#include "online/rewards/rewards_manager.h"
#include "platform/core/door.h"
#include "shelter/expedition/encounter_panel.h"
#include "shelter/menu/shelter_menu_selector.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "zone/game/authority.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

constexpr int SQUAD_WARNING_SECONDS = 4;
constexpr float QUESTION_WIDTH = 280;

/// Tells the player when it is not.
bool IsSquadAtMost(int size) {
    // The limit itself is allowed: for a limit of 4, a squad of 4 passes and one of 5 gets the
    // message.
    if (FriendsManager::GetSquadSize() <= size) return true;
    GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->ModeMaxSquadSizeReached,
                                                     SQUAD_WARNING_SECONDS);
    return false;
}

} // namespace

void EncounterPanel::OnStartButtonClicked() {
    // Tested before isLoading, so a member who is not the leader gets the warning even while a
    // search is running.
    if (BackendManager::instance->inOtherGroup()) {
        GlobalMessages::instance->DisplayMessageTopPopup(
            Languages::Language->OnlyGroupLeaderIsAllowToMatchamakingWarning);
        return;
    }
    if (isLoading) return;
    if (!CheckFuel())
        ShowHideNoFuelDialog(true);
    else if (IsHordeGame())
        LoadHordeScene();
    else
        CheckEquipmentToStart();
}

bool EncounterPanel::CheckFuel() {
    // Fuel equal to the cost is enough: 3 units start a map that costs 3.
    return BackendManager::instance->PlayerData.shelterStashLoot.fuel >=
           FuelCostOf(GlobalSettings::instance->GameMode->Scenes.scene);
}

void EncounterPanel::OnWatchtAdFuelClicked() {
    RewardsManager::instance->LoadRewardFuel();
    // Closed right after the request, without waiting for the reward. The start is not resumed
    // from here, so the player has to press the button again.
    ShowHideNoFuelDialog(false);
}

void EncounterPanel::CheckEquipmentToStart() {
    if (Find<ShelterStashUI>()->HasPlayerEquipment()) {
        AcceptStartExpedition();
        return;
    }
    const MultiLanguageStrings& language = *Languages::Language;
    // An answer comes after this function has returned, when the panel may be gone. The handler
    // bound to the panel is therefore wrapped in WhileAlive(), while GoToEquipment() is static and
    // needs no panel.
    const std::vector<GlobalMessages::CustomButton> answers{
        {language.GoToEquipment, Colors::GetColor32(Colors::buttonYellow), &EncounterPanel::GoToEquipment},
        {language.Start, Colors::GetColor32(Colors::buttonRed),
         WhileAlive(this, &EncounterPanel::AcceptStartExpedition)}};
    GlobalMessages::instance->DisplayCustomButtonDialog(language.YouSureStartWithNoEquipment, answers,
                                                        Colors::transparent, QUESTION_WIDTH, true);
}

void EncounterPanel::GoToEquipment() {
    Find<ShelterMenuSelector>(Search::IncludeInactive)->ForceSelection(ShelterMenuSelector::EQUIPMENT_SELECTION);
}

void EncounterPanel::AcceptStartExpedition() {
    // Asked again because a search may have begun while the equipment question was open.
    if (isLoading) return;
    if (RelayLobby::IsCustomCCULimitReach())
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Server_is_full);
    else if (IsSquadAtMost(Multiplayer::EXPEDITION_MAX_SQUAD_SIZE))
        LoadExpeditionScene();
}

void EncounterPanel::LoadExpeditionScene() {
    // The search is marked before the lobby is called. If the join failed at once and cancelled,
    // the reverse order would set isLoading after the cancel and leave the panel searching.
    OnJoinExpedition();
    ShowCancelButton(true);
    RelayLobby::lobby->OnJoinRandom();
}

void EncounterPanel::LoadHordeScene() {
    ShelterStash::Buffer.clear();
    // A player without a group, or alone in one, plays without a room. From two players up to the
    // horde limit the squad goes to a private room, and a larger one only gets the message.
    if (BackendManager::instance->currentGroupId.empty() || FriendsManager::GetSquadSize() == 1) {
        // Set directly instead of through SetSearching(), as there is no search to show on the
        // HUD. It comes before the scene load, so a further press of start is already ignored.
        isLoading = true;
        RelayLobby::DisconectFromMasterServer();
        Find<SceneLoader>()->LoadSinglePlayer();
    } else if (IsSquadAtMost(Multiplayer::HORDE_MAX_SQUAD_SIZE)) {
        OnJoinHorde();
        ShowCancelButton(true);
        RelayLobby::lobby->OnJoinPrivate();
    }
}

void EncounterPanel::OnJoinExpedition() {
    Find<ShelterStashUI>()->FillBuffer();
    DisplayJoinedMode(GameMode::Mode::Expedition);
    SetSearching(true);
}

void EncounterPanel::OnJoinHorde() {
    // Removes what an earlier expedition start put into the buffer, which a horde game must not
    // take along.
    ShelterStash::Buffer.clear();
    DisplayJoinedMode(GameMode::Mode::Horde);
    SetSearching(true);
}

void EncounterPanel::OnCancelButtonClicked() {
    if (RelayRoom::room->isCountingDown) return;
    CancelMatch();
    ShowCancelButton(false);
}

// Does nothing once the game is loaded, or for a member of someone else's group. Otherwise the
// panel's own state is reset first and the lobby is told after; the two OnCancelMatch() are
// different functions.
void EncounterPanel::CancelMatch() {
    if (RelayRoom::room->isGameLoaded || BackendManager::instance->inOtherGroup()) return;
    OnCancelMatch();
    RelayLobby::OnCancelMatch();
}

void EncounterPanel::OnCancelMatch() {
    SetSearching(false);
    ShowCancelButton(false);
}

void EncounterPanel::SetSearching(bool state) {
    // The flag and the HUD's search display change together here, so neither is left behind.
    isLoading = state;
    Find<UIManager>()->SearchingMatchUIState(state);
}

void EncounterPanel::ShowCancelButton(bool state) {
    startButton->GetObject().SetActive(!state);
    cancelButton->GetObject().SetActive(state);
}

} // namespace kelmar
