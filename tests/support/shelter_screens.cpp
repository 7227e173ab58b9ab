/*
 * Drives the shelter's menu through a UiPlayer, and sets up stash and statistics through the
 * backend. The screen helpers look up live objects on each call and press buttons by name, so each
 * needs the screen it works on to be open already, except those that go through OpenShelterTab.
 * The backend helpers bypass the screen and run a few frames for the answer.
 */
#include "support/shelter_screens.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "shelter/menu/shelter_menu_selector.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "shelter/trader/marketable.h"
#include "shelter/windows/inventory_slot.h"
#include "shelter/windows/item_info_panel.h"

namespace kelmar {
namespace {

constexpr int FRAMES_TO_ANSWER = 4;

} // namespace

void OpenShelterTab(UiPlayer& ui, ShelterTab tab) {
    using Names = ShelterMenuSelector;
    // Indexed by ShelterTab, so the order must follow the enum: Trader is 3 and gives
    // TRADER_SELECTION.
    constexpr const char* BUTTONS[] = {Names::ENCOUNTER_SELECTION, Names::EQUIPMENT_SELECTION,
                                       Names::COSMETIC_SELECTION, Names::TRADER_SELECTION};
    if (!ShelterMenuSelector::isShelterMenuOpen) ui.Press("ShelterButton");
    const char* const button = BUTTONS[static_cast<size_t>(tab)];
    if (!FindByName(button)->Get<MenuSelection>()->isSelected) ui.Press(button);
}

void CloseShelterMenu(UiPlayer& ui) {
    ui.Press("ExitMenuButton");
}

void CloseMessage(UiPlayer& ui) {
    ui.Press(*FindByName("MessageDialog")->FindDescendant("CloseButton"));
}

std::string TextOf(const UiPlayer& ui, std::string_view labelName) {
    const Ref<Object> label = ui.Find(labelName);
    return label ? label->Get<ui::Text>()->GetText() : "";
}

void FocusInStash(UiPlayer& ui, std::string_view itemId) {
    const ShelterStashUI& stash = *Find<ShelterStashUI>();
    for (int page = 0; page < ShelterStashUI::GRID_COUNT; ++page)
        for (const Ref<InventorySlot>& slot : stash.grids[page].itemsParent->GetAllInChildren<InventorySlot>()) {
            if (slot->GetItem()->id != itemId) continue;
            // Looks for the visible page, the one whose canvas has a nonzero alpha, and turns from
            // there. With page 0 shown and the item on page 2, next is pressed twice; the other
            // way round, previous is pressed twice. If the item's page is the one shown, no button
            // is pressed.
            for (int shown = 0; shown < ShelterStashUI::GRID_COUNT; ++shown) {
                if (stash.grids[shown].canvas->alpha == 0 || shown == page) continue;
                for (int turns = std::abs(page - shown); turns > 0; --turns)
                    ui.Press(page > shown ? "NextPageButton" : "PreviousPageButton");
                break;
            }
            // A quick second tap would take it.
            if (stash.ItemInfoPanel->focusInvSlot != slot) ui.Press(slot->GetObject());
            return;
        }
    ADD_FAILURE() << "the stash shows no " << itemId;
}

void TakeFromStash(UiPlayer& ui, std::string_view itemId) {
    FocusInStash(ui, itemId);
    ui.Press("StashTakeButton");
}

Ref<Object> TraderCard(std::string_view itemId) {
    // Cards are matched by their translated name, so the id must also be a text key. Cards that
    // await destruction can still be found after the list is rebuilt, and are passed over.
    for (const Ref<Marketable>& card : FindAll<Marketable>())
        if (!card->IsAwaitingDestruction() && card->itemName == Languages::Language->GetString(itemId))
            return card->GetObject();
    return {};
}

void Trade(UiPlayer& ui, std::string_view itemId, int timesMore) {
    ui.Press(TraderCard(itemId)->Get<Marketable>()->actionButton->GetObject());
    for (int i = 0; i < timesMore; ++i) ui.Press("MoreButton");
    ui.Press("AcceptTradeButton");
}

void StartExpedition(UiPlayer& ui) {
    OpenShelterTab(ui, ShelterTab::Expedition);
    if (ui.IsShown("PreviousModeButton")) ui.Press("PreviousModeButton");
    ui.Press("StartButton");
    if (ui.IsShown(Languages::Language->GoToEquipment)) ui.Press(Languages::Language->Start);
}

void StartHorde(UiPlayer& ui) {
    OpenShelterTab(ui, ShelterTab::Expedition);
    if (ui.IsShown("NextModeButton")) ui.Press("NextModeButton");
    ui.Press("StartButton");
}

void SetStash(PlayedGame& game, const std::map<std::string, int>& counts) {
    // Lowers counts in the first pass and raises them in the second, each with a fresh stash and a
    // save of its own. Held 8 and wanted 5 gives -3 in the first pass; held 2 and wanted 5 gives
    // +3 in the second. Items not in the map are left alone.
    for (const bool subtracting : {false, true}) {
        ShelterStash stash;
        for (const auto& [id, count] : counts)
            if (const int change = count - stash.RequestAmount(id); (change < 0) == subtracting) stash.Add(id, change);
        stash.SaveState(subtracting);
        game.RunFrames(FRAMES_TO_ANSWER);
    }
    BackendManager::UpdatePlayerData();
}

void AddStatistics(PlayedGame& game, const PlayerStatistics& oneGame) {
    BackendManager::instance->SetPlayerStatistics(oneGame);
    game.RunFrames(FRAMES_TO_ANSWER);
}

} // namespace kelmar
