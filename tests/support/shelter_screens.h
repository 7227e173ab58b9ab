#pragma once

#include <map>
#include <string>

#include "online/backend/player_statistics.h"
#include "support/played_game.h"
#include "support/ui_player.h"

// Ways through the shelter's menu, by pressing what is on the screen. What cannot be pressed fails the test.

namespace kelmar {

enum class ShelterTab { Expedition, Equipment, Cosmetics, Trader };

/// Opens the menu first, if it is closed.
void OpenShelterTab(UiPlayer& ui, ShelterTab tab);
void CloseShelterMenu(UiPlayer& ui);
/// The message dialog: a hint, or the result of a trade.
void CloseMessage(UiPlayer& ui);
/// What the shown label of that name says; empty when there is none.
std::string TextOf(const UiPlayer& ui, std::string_view labelName);

/// In the equipment tab: turns to the item's page, and focuses its slot.
void FocusInStash(UiPlayer& ui, std::string_view itemId);
/// One weapon, or one stack.
void TakeFromStash(UiPlayer& ui, std::string_view itemId);

/// In the trader's open list: the item's card; empty when it has none.
Ref<Object> TraderCard(std::string_view itemId);
/// Presses the card's button, then "more" that often, and confirms. The answer's dialog is left open.
void Trade(UiPlayer& ui, std::string_view itemId, int timesMore = 0);

/// Opens the expedition tab, and presses start. An empty-handed expedition is confirmed.
void StartExpedition(UiPlayer& ui);
void StartHorde(UiPlayer& ui);

// To set a scene: these go through the backend, and wait for its answer.

/// Makes the stash hold exactly that many of these items.
void SetStash(PlayedGame& game, const std::map<std::string, int>& counts);
void AddStatistics(PlayedGame& game, const PlayerStatistics& oneGame);

} // namespace kelmar
