/*
 * Plays the return from a game to the shelter and reads what the summary screens then show. The
 * results of the game travel in static fields of GameSummary, the experience goes through the
 * backend, and DelayInit starts the screens, which appear as time runs. A test therefore prepares
 * its fields or the backend first, calls ComeBackWith and then waits with Appears.
 */
#include "zone/summary/game_summary.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "shelter/trader/marketable.h"
#include "shelter/windows/inventory_slot.h"
#include "support/shelter_screens.h"
#include "support/sound_log.h"
#include "support/test_player.h"
#include "zone/summary/loot_summary_window.h"
#include "zone/summary/unlocks.h"

namespace kelmar {
namespace {

class Summary : public testing::Test {
protected:
    /// As the end of a game and the return to the shelter do.
    void ComeBackWith(int experience) {
        game.RunFor(2, TestGame::LONG_FRAME);
        GameSummary::isGamePlayed = true;
        GameSummary::lastExperience = experience;
        // Has to be read before the new statistics are sent, or it might no longer be the value
        // from before the game.
        GameSummary::experienceBefore = BackendManager::instance->PlayerData.playerStatistics.playerExperience;
        BackendManager::instance->SetPlayerStatistics({.playerExperience = experience});
        Find<GameSummary>()->DelayInit();
    }

    // Returns as soon as the thing is shown, so only a false result costs the full time; checks
    // that something stays away pass less than the default 12 seconds.
    bool Appears(std::string_view what, double seconds = 12) {
        return game.RunUntil([&] { return ui.IsShown(what); }, seconds, TestGame::LONG_FRAME);
    }

    ShelterGame game;
    UiPlayer& ui = game.player.ui;
    SoundLog sounds{TheWorld()};
};

TEST_F(Summary, SumsASurvivorsLootAndIsShownOnce) {
    GameSummary::aliveAndBack = true;
    // Each entry is an id, a bar, a count and a closing space. The two of mm9 add up to 30 + 15 =
    // 45 in one slot, food with a count of 0 gets none, and ak47 is shown first.
    GameSummary::lastLoot = "mm9|30 bandages|2 mm9|15 food|0 ak47|1 ";
    ComeBackWith(300);
    ASSERT_TRUE(Appears("LootSummary"));
    EXPECT_EQ(TextOf(ui, "ArrivalStatus"), "You survived!");
    EXPECT_EQ(TextOf(ui, "ExperienceGained"), "+ 300 XP");
    std::vector<std::pair<std::string, int>> shown;
    for (const Ref<InventorySlot>& slot : ui.Find("LootSummary")->GetAllInChildren<InventorySlot>())
        shown.emplace_back(slot->GetItem()->id, slot->GetStackSize());
    EXPECT_EQ(shown, (decltype(shown){{"ak47", 1}, {"mm9", 45}, {"bandages", 2}}));
    EXPECT_EQ(LabelFaults(*ui.Find("GameSummary")), std::vector<std::string>{});

    // 300 experience reaches no new level, so there is nothing to unlock and no sound to play.
    EXPECT_FALSE(Appears("Unlocks", 8));
    ui.Press("CloseSummaryButton");
    EXPECT_FALSE(ui.IsShown("ExperienceGained"));
    // A second start without another game in between must show nothing.
    Find<GameSummary>()->DelayInit();
    EXPECT_FALSE(Appears("GameSummary", 3));
    EXPECT_EQ(sounds.Count("Level up"), 0);
}

TEST_F(Summary, ShowsASurvivorWhoBroughtNothingAnEmptyLootWindow) {
    GameSummary::aliveAndBack = true;
    GameSummary::lastLoot = "";
    ComeBackWith(50);
    ASSERT_TRUE(Appears("LootSummary"));
    EXPECT_FALSE(ui.Find("LootSummary")->GetInChildren<InventorySlot>());
}

TEST_F(Summary, ALevelUpUnlocksItemsAtTheTraderEvenWhenTheBackendAnswersLate) {
    AddStatistics(game, {.playerExperience = 3000});
    game.RunFor(2, TestGame::LONG_FRAME);
    // The backend's answers are held back over the start of the summary and three seconds beyond,
    // so the level-ups must still come when the answers are late.
    game.backendLine->holding = true;
    ComeBackWith(5000);
    game.RunFor(3, TestGame::LONG_FRAME);
    game.backendLine->holding = false;

    ASSERT_TRUE(Appears("LV 2"));
    ASSERT_TRUE(Appears("LV 3"));
    // aliveAndBack is not set in this test, so the return counts as a death and brings no loot
    // window.
    EXPECT_EQ(TextOf(ui, "ArrivalStatus"), "You died!");
    ASSERT_TRUE(Appears("Unlocks"));
    EXPECT_FALSE(ui.IsShown("LootSummary"));
    EXPECT_EQ(sounds.Count("Level up"), 2);

    const Unlocks& unlocks = *Find<Unlocks>();
    const MultiLanguageStrings& texts = *Languages::Language;
    EXPECT_EQ(unlocks.unlockItemCard->itemNameText->GetText(), texts.aks74u + ", " + texts.mac10);
    EXPECT_FALSE(unlocks.unlockItemCard->lockImage->GetObject().IsActive());
    EXPECT_EQ(unlocks.nextUnlockItemCard_01->itemLevelText->GetText(), "LV 4");
    EXPECT_TRUE(unlocks.nextUnlockItemCard_01->lockImage->GetObject().IsActive());
    EXPECT_EQ(LabelFaults(unlocks.GetObject()), std::vector<std::string>{});
    ui.Press("CloseUnlocksButton");
    ui.Press("CloseSummaryButton");

    OpenShelterTab(ui, ShelterTab::Trader);
    // The alpha tells whether the lock is seen: the trader must now offer aks74u, while mp9 stays
    // locked.
    EXPECT_EQ(TraderCard("aks74u")->Get<Marketable>()->lockImage->alpha, 0);
    EXPECT_EQ(TraderCard("mp9")->Get<Marketable>()->lockImage->alpha, 1);
}

TEST_F(Summary, ShowsNoGainThatTheBackendNeverStored) {
    AddStatistics(game, {.playerExperience = 4100});
    game.backendLine->reachable = false;
    ComeBackWith(500);
    ASSERT_TRUE(Appears("GameSummary", 15));
    // The gain follows what the backend has stored, so the 500 handed over in lastExperience does
    // not count.
    EXPECT_EQ(TextOf(ui, "ExperienceGained"), "+ 0 XP");
    EXPECT_FALSE(Appears("LevelUpBanner", 6));
}

TEST_F(Summary, ListsAHordeGamesResultInEveryLanguage) {
    GlobalSettings::instance->GameMode->mode = GameMode::Mode::Horde;
    GameSummary::hordeLevelReached = 4;
    GameSummary::encounterDuration = "07:42";
    GameSummary::zombiesKilled = 61;
    GameSummary::headShots = 9;
    GameSummary::accuracy = 37.5f;
    ComeBackWith(100);
    ASSERT_TRUE(Appears("HordeResult"));
    const MultiLanguageStrings& texts = *Languages::Language;
    EXPECT_EQ(TextOf(ui, "HordeResult"), texts.GameTime + ":  07:42\n\n" + texts.HordeLevelReached + ":  4\n\n" +
                                             texts.InfectedKilled + ":  61\n" + texts.HeadShots + ":  9\n\n" +
                                             texts.Accuracy + ":  37.5 %");
    for (int language = 0; language < Languages::COUNT; ++language) {
        GlobalSettings::instance->Languages->SetLanguage(language);
        // Calling both directly fills the summary in either mode without another return to the
        // shelter, once for each language.
        Find<GameSummary>()->SetExpeditionModeSummary();
        Find<GameSummary>()->SetHordeModeSummary();
        EXPECT_EQ(LabelFaults(*ui.Find("GameSummary")), std::vector<std::string>{}) << language;
    }
}

} // namespace
} // namespace kelmar
