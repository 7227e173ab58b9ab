/*
 * Closes the local player's game and turns its counts into experience. SaveLoot runs once, stores
 * the loot of an expedition, and picks the summary for the mode. Each summary completes
 * `newPlayerStatistics` first and calls SubmitStatistics last, because that sends the counts to
 * the backend and copies them into the static fields of GameSummary, which are still there after
 * the scene has changed.
 */
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "platform/core/door.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/windows/loot.h"
#include "survivor/avatar/my_player.h"
#include "survivor/movement/player_state_manager.h"
#include "zone/game/authority.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/horde/horde_mode.h"
#include "zone/hud/minimap.h"
#include "zone/summary/game_summary.h"

// The end of a game: what is kept, and the experience that it earns.

namespace kelmar {
namespace {

constexpr int XP_PER_PLAYER = 100;
constexpr int XP_PER_INFECTED = 5;
constexpr int XP_DIVISOR_WHEN_DEAD = 3;
constexpr int XP_PER_EXPEDITION = 50;

constexpr int XP_PER_HORDE_ROUND = 25;
// Reached 40 rounds after the first one played.
constexpr int MAX_XP_FOR_HORDE_ROUNDS = 1000;
constexpr int XP_PER_HORDE_GAME = 30;
/// Less than a level.
constexpr int MAX_XP_FOR_HORDE_GAME = 3987;

} // namespace

void GameManager::SaveLoot() {
    // Sets the flag and tests its old value in one step. A second run would store the loot and add
    // the experience again.
    if (std::exchange(isGameSaved, true)) return;
    CloseOpenContainer();
    if (IsHordeGame()) {
        SubmitGameSummaryHorde();
    } else {
        ShelterStash stash(FindLocalAvatar()->Get<PlayerStateManager>());
        const GameSummary::LootExperience stored = stash.StoreLoot();
        SubmitGameSummaryExpedition(stored.loot, stored.experience);
    }
}

void GameManager::CloseOpenContainer() const {
    const Ref<Loot> window = Find<Loot>(Search::IncludeInactive);
    if (!window || !window->itemLootFocus) return;
    window->CloseInventory();
    // Closing the window brings the map back, which a death has just hidden.
    if (MyPlayer::isDead && minimap) minimap->ShowHide(false);
}

void GameManager::SubmitGameSummaryExpedition(const std::string& loot, int lootExperience) const {
    PlayerStatistics& game = newPlayerStatistics;
    // One player, 20 infected and loot worth 50 give 100 + 100 + 50 = 250. A survivor ends with
    // 300 after the expedition's 50; a dead player gets 250 / 3 = 83, and so 133.
    game.playerExperience += game.playersKilled * XP_PER_PLAYER + game.zombiesKilled * XP_PER_INFECTED + lootExperience;
    if (MyPlayer::isDead)
        game.playerExperience = std::abs(game.playerExperience / XP_DIVISOR_WHEN_DEAD);
    else
        game.safeReturns = 1;
    // Added after the division, so death does not reduce this part.
    game.playerExperience += XP_PER_EXPEDITION;
    game.totalEncounters = 1;

    GameSummary::lastLoot = loot;
    GameSummary::playersKilled = game.playersKilled;
    SubmitStatistics();
}

void GameManager::SubmitGameSummaryHorde() const {
    const Ref<GameEventManager> events = GameEventManager::instance;
    // Until the start countdown has ended there is no horde mode, and a game left before that
    // submits nothing.
    if (!events || !events->hordeMode) return;
    const HordeMode& horde = *events->hordeMode;

    PlayerStatistics& game = newPlayerStatistics;
    // Only rounds beyond the first one played count, so a late start earns nothing by itself. From
    // round 5 to 12 it is 7 * 25 = 175; with 60 infected killed, at one point each, the game earns
    // 60 + 175 + 30 = 265.
    const int forRounds =
        std::clamp((horde.round - horde.initialRound) * XP_PER_HORDE_ROUND, 0, MAX_XP_FOR_HORDE_ROUNDS);
    game.playerExperience += std::min(game.zombiesKilled + forRounds + XP_PER_HORDE_GAME, MAX_XP_FOR_HORDE_GAME);
    game.totalEncounters = 0;

    const Scenes::Scene scene = GlobalSettings::instance->GameMode->Scenes.scene;
    // Only the record of the scene just played is set; the other keeps its value in these counts.
    if (scene == Scenes::Scene::Scene_Horde_01) game.maxHordeLevel01 = horde.round;
    if (scene == Scenes::Scene::Scene_Horde_02) game.maxHordeLevel02 = horde.round;

    GameSummary::hordeLevelReached = horde.round;
    SubmitStatistics();
}

/// To the backend, and to the summary that the shelter will show.
void GameManager::SubmitStatistics() const {
    const PlayerStatistics& game = newPlayerStatistics;
    BackendManager::instance->SetPlayerStatistics(game);

    GameSummary::isGamePlayed = true;
    GameSummary::encounterDuration = GetGameTimeDuration();
    GameSummary::aliveAndBack = !MyPlayer::isDead;
    GameSummary::lastExperience = game.playerExperience;
    GameSummary::experienceBefore = BackendManager::instance->PlayerData.playerStatistics.playerExperience;
    GameSummary::accuracy = game.GetAccuracy() * 100;
    GameSummary::zombiesKilled = game.zombiesKilled;
    GameSummary::headShots = game.headShots;
}

} // namespace kelmar
