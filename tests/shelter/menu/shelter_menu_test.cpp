/*
 * Plays the shelter menu the way a player does, by pressing buttons by name and running the game
 * for a while, then checks both what is on screen and the static state behind it. The tests lean
 * on process-wide values such as the stash buffer, the loading flag, the friends group and the
 * backend's live data, so a test that changes one sets it again before its next case. Whatever
 * belongs to a scene is looked up after that scene has loaded.
 */
#include <gtest/gtest.h>

#include "common/hints/tutorial.h"
#include "common/language/languages.h"
#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/friends/friends_manager.h"
#include "platform/physics/physics.h"
#include "platform/relay/relay_client.h"
#include "platform/render/world_text.h"
#include "platform/storage/stored_settings.h"
#include "shelter/expedition/encounter_panel.h"
#include "shelter/menu/shelter_menu_selector.h"
#include "shelter/menu/shelter_signs.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "support/arena.h"
#include "support/shelter_screens.h"
#include "support/test_player.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

class ShelterMenu : public testing::Test {
protected:
    static const MultiLanguageStrings& Texts() { return *Languages::Language; }

    // Waits on a handle to the outgoing scene's tutorial and goes on once that handle turns false,
    // so that later lookups do not find objects of the old scene. A failed ASSERT in here leaves
    // only this helper; the calling test runs on.
    void ReloadShelter() {
        Find<SceneLoader>()->LoadShelter();
        ASSERT_TRUE(game.RunUntil([old = Tutorial::instance] { return !old; }, 30, TestGame::LONG_FRAME));
        ASSERT_TRUE(game.player.WaitUntilInControl());
    }

    // Runs the game for 0.3 seconds before it reads, so checks that follow see a slightly later
    // state than the press that raised the pop-up.
    bool PopUpSays(const std::string& text) {
        game.RunFor(0.3);
        return ui.Reads(text);
    }

    ShelterGame game;
    // Bound to a part of the game above, so it has to stay declared after it.
    UiPlayer& ui = game.player.ui;
};

TEST_F(ShelterMenu, FreesTheMouseAndAlwaysOpensOnTheExpedition) {
    EXPECT_TRUE(Use<Input>().IsMouseCaptured());
    OpenShelterTab(ui, ShelterTab::Expedition);
    ui.Press("NextModeButton");
    // The connection is not there at the press itself; it gets a moment to come up. Leaving for
    // the trader must then drop it.
    game.RunFor(0.2);
    EXPECT_TRUE(Use<RelayClient>().IsConnected());
    OpenShelterTab(ui, ShelterTab::Trader);
    EXPECT_FALSE(Use<RelayClient>().IsConnected());
    EXPECT_FALSE(Use<Input>().IsMouseCaptured());
    // The OR inside EXPECT_FALSE demands that both buttons are hidden.
    EXPECT_FALSE(ui.IsShown("StartButton") || ui.IsShown("ShelterButton"));

    CloseShelterMenu(ui);
    EXPECT_TRUE(Use<Input>().IsMouseCaptured());
    // The menu was closed on the trader's tab with another mode chosen, yet it has to come back on
    // the expedition with its own place name and fuel cost.
    ui.Press("ShelterButton");
    EXPECT_TRUE(ui.IsShown("Holy Valley"));
    EXPECT_EQ(TextOf(ui, "FuelCost"), "x2");
    EXPECT_FALSE(ui.IsShown("BuyTab"));
}

TEST_F(ShelterMenu, LeavesNoFlagBehindItsScene) {
    OpenShelterTab(ui, ShelterTab::Equipment);
    // Both flags must be up before the reload, or finding them down afterwards would prove
    // nothing. They are static, so destroying the scene's objects does not reset them by itself.
    ASSERT_TRUE(ShelterStashUI::isActive && ShelterMenuSelector::isShelterMenuOpen);
    ReloadShelter();
    EXPECT_FALSE(ShelterStashUI::isActive || ShelterMenuSelector::isShelterMenuOpen);
}

TEST_F(ShelterMenu, OffersStartingRoundsUpToTheBest) {
    AddStatistics(game, {.maxHordeLevel01 = 13});
    OpenShelterTab(ui, ShelterTab::Expedition);
    ui.Press("NextModeButton");
    EXPECT_FALSE(ui.CanPress("EarlierRoundButton"));
    // Rounds go up in fives and the last step is cut short at the best round: 5, 10, then 13
    // instead of 15.
    for (const int round : {5, 10, 13}) {
        ui.Press("LaterRoundButton");
        EXPECT_EQ(TextOf(ui, "HordeLevel"), fmt::format("Horde {}", round));
    }
    EXPECT_FALSE(ui.CanPress("LaterRoundButton"));
    // Going back from 13 lands on the multiple of five below it, 10, and not on 13 - 5 = 8.
    ui.Press("EarlierRoundButton");
    EXPECT_EQ(GlobalSettings::instance->GameMode->initialHordeLevel, 10);
}

TEST_F(ShelterMenu, AsksBeforeAnEmptyHandedExpeditionAndLocksTheEquipmentDuringTheSearch) {
    OpenShelterTab(ui, ShelterTab::Expedition);
    // With nothing in hand the press only raises a question, so loading has not begun. The answer
    // pressed next leads to the equipment tab, where the bandages are taken.
    ui.Press("StartButton");
    EXPECT_FALSE(EncounterPanel::isLoading);
    ui.Press(Texts().GoToEquipment);
    TakeFromStash(ui, "bandages");

    StartExpedition(ui);
    ASSERT_TRUE(game.RunUntil([] { return Use<RelayClient>().CurrentRoom() != nullptr; }, 2));
    // The buffer lists what is taken along as id, bar, count and a closing space for each entry.
    EXPECT_EQ(ShelterStash::Buffer, "bandages|5 ");
    // During the search neither press may have an effect: the mode stays on the expedition and the
    // equipment tab is refused with a message.
    ui.Press("NextModeButton");
    ui.Press(ShelterMenuSelector::EQUIPMENT_SELECTION);
    EXPECT_TRUE(PopUpSays(Texts().YouCannotModifyYourEquipment));
    EXPECT_TRUE(ui.IsShown("Holy Valley"));

    // Closing the menu must not end the search. Only the cancel button gives up the room, after
    // which a new start is possible.
    CloseShelterMenu(ui);
    EXPECT_TRUE(Use<RelayClient>().CurrentRoom());
    ui.Press("CancelSearchButton");
    EXPECT_FALSE(EncounterPanel::isLoading || Use<RelayClient>().CurrentRoom());
    ui.Press("ShelterButton");
    EXPECT_TRUE(ui.CanPress("StartButton"));
}

// Each case leaves the obstacles of the earlier ones in place where it can, which also fixes the
// order in which the checks speak up.
TEST_F(ShelterMenu, RefusesAStartThatCannotBeMade) {
    BackendManager& backend = *BackendManager::instance;
    // One fuel is short of the two that an expedition costs, so the dialog with the advert comes
    // up and has to be closed before the next case.
    SetStash(game, {{"fuel", 1}});
    StartExpedition(ui);
    EXPECT_TRUE(ui.CanPress("WatchAdFuelButton"));
    ui.Press("CloseButton");

    // The fuel is still short here, but the missing leadership is reported first and the fuel
    // dialog stays away.
    backend.currentGroupId = "somebody else's";
    StartExpedition(ui);
    EXPECT_TRUE(PopUpSays(Texts().OnlyGroupLeaderIsAllowToMatchamakingWarning));
    EXPECT_FALSE(ui.IsShown("NoFuelDialog"));

    backend.myGroupId = backend.currentGroupId;
    FriendsManager::friendsGroup.resize(3);
    StartHorde(ui);
    EXPECT_TRUE(PopUpSays(Texts().ModeMaxSquadSizeReached));

    // Enough fuel now, so that this is not what stops the start. With a limit of -1 the server
    // counts as full however few are playing, and that is reported although the group of three is
    // still too large.
    SetStash(game, {{"fuel", 2}});
    backend.liveData->maxServerPlayers = -1;
    StartExpedition(ui);
    EXPECT_TRUE(PopUpSays(Texts().Server_is_full));

    backend.liveData->maxServerPlayers = 10;
    // Two friends are already too many for an expedition, once the server has room again.
    FriendsManager::friendsGroup.resize(2);
    StartExpedition(ui);
    EXPECT_TRUE(PopUpSays(Texts().ModeMaxSquadSizeReached));
    EXPECT_FALSE(EncounterPanel::isLoading);
}

TEST_F(ShelterMenu, ASecondPressStartsNoSecondGame) {
    arena::Install(TheWorld().Scenes());
    OpenShelterTab(ui, ShelterTab::Expedition);
    ui.Press("NextModeButton");
    int loads = 0;
    EncounterPanel& panel = *Find<EncounterPanel>();
    TheWorld().Scenes().loadStarted.Subscribe(&panel, [&] { ++loads; });
    // Clicks the component directly, with a single frame between the two clicks, to catch a second
    // start while the first is under way.
    panel.startButton->Click();
    game.RunFrames(1);
    panel.startButton->Click();
    game.RunFrames(2);
    EXPECT_EQ(loads, 1);
    // The callback holds a reference to the local counter, so it must be gone before the test
    // returns.
    TheWorld().Scenes().loadStarted.Unsubscribe(&panel);
}

TEST_F(ShelterMenu, ShowsEachHintOnceAndNoRewardThatWasNotGranted) {
    // Forgets that these hints were seen. The reload after it is needed because the welcome
    // belongs to the arrival in the shelter.
    for (const char* key :
         {Tutorial::FIRST_TIME_SHELTER, Tutorial::FIRST_TIME_MENU_INFECTED_ZONE, Tutorial::FIRST_TIME_MENU_TRADER})
        Use<StoredSettings>().DeleteKey(key);
    ReloadShelter();
    EXPECT_TRUE(ui.Reads("Welcome to KELMAR"));
    ui.Press(Texts().Start);
    EXPECT_FALSE(GameManager::isGamePause);

    const Object& button = *FindByName("ShelterButton");
    // The button swells to draw the eye until the menu has been visited; at the end of each round
    // its scale must be back at exactly 1.
    EXPECT_TRUE(game.RunUntil([&] { return button.LocalScale().x > 1.03f; }, 2));
    // Comparing with firstVisit checks both directions: the hints appear in the first round and
    // stay away in the second.
    for (const bool firstVisit : {true, false}) {
        ui.Press("ShelterButton");
        EXPECT_EQ(ui.Reads("INFECTED ZONES"), firstVisit);
        if (firstVisit) CloseMessage(ui);
        OpenShelterTab(ui, ShelterTab::Trader);
        EXPECT_EQ(ui.Reads("Spend wisely"), firstVisit);
        if (firstVisit) CloseMessage(ui);
        CloseShelterMenu(ui);
        game.RunFor(0.3);
        EXPECT_EQ(button.LocalScale().x, 1);
    }
}

TEST_F(ShelterMenu, NoticeBoardsFollowTheStatisticsAndMarkANewMessageOnce) {
    // The smoke marks a message not yet seen. It burns on the first arrival and must be out after
    // the second.
    EXPECT_TRUE(Find<ShelterSigns>()->colorSmoke->IsActive());
    ReloadShelter();
    const ShelterSigns& signs = *Find<ShelterSigns>();
    EXPECT_FALSE(signs.colorSmoke->IsActive());
    EXPECT_EQ(signs.developerMessageText->GetText(), BackendManager::instance->liveData->liveNotes);

    // 4567 hits out of 10,000 shots are 45.67 percent, shown rounded as 45.7. The board has to
    // follow without another reload.
    AddStatistics(game, {.playerExperience = 1234, .shotsFired = 10'000, .enemiesHit = 4567});
    const std::string& board = signs.playerStatsText->GetText();
    EXPECT_TRUE(board.starts_with(Texts().ExperiencePoints + ":  1234\n\n")) << board;
    EXPECT_NE(board.find(":  45.7 %\n\n"), std::string::npos) << board;
}

TEST_F(ShelterMenu, NoticeBoardsReadFromTheArrivalOnBoardsOfTheirOwn) {
    const ShelterSigns& signs = *Find<ShelterSigns>();
    const Vec3 eyes = game.player.Avatar().WorldPlacement().position + UP * 0.7f;
    for (const Ref<WorldText>& text : {signs.developerMessageText, signs.playerStatsText}) {
        const Object& writing = text->GetObject();
        const Placement placement = writing.WorldPlacement();
        const Vec3 sight = placement.position - eyes;
        // Text reads the right way round only for a reader who looks along its forward axis.
        EXPECT_GT(Dot(placement.rotation * FORWARD, Normalized(sight)), 0.5f) << writing.Parent()->Name();

        // Measures the height of the writing's middle above the scenery below it.
        const std::optional<RayHit> ground =
            Use<Physics>().Raycast({placement.position, -UP}, 5, ALL_LAYERS, Among::Scenery);
        ASSERT_TRUE(ground);
        EXPECT_GT(ground->distance, 1.2f) << "the writing's middle is no higher than the knees";

        // The ray runs twice as far as the writing, so it reaches what stands behind. The first
        // obstacle must be the writing's own parent at nearly the same distance: nothing blocks
        // the view, and the text neither floats off its board nor sinks into it.
        const std::optional<RayHit> face =
            Use<Physics>().Raycast({eyes, sight}, 2 * Length(sight), ALL_LAYERS, Among::Obstacles);
        ASSERT_TRUE(face) << "nothing stands behind the writing";
        EXPECT_EQ(face->object.Get(), writing.Parent().Get());
        EXPECT_NEAR(face->distance, Length(sight), 0.05f);
    }
}

TEST_F(ShelterMenu, NoLabelOverflowsInAnyLanguage) {
    const Object& screens = *FindByName("ShelterScreens");
    // Comparing with an empty list, and not just asking for emptiness, makes a failure print the
    // faulty labels.
    const std::vector<std::string> none;
    for (int language = 0; language < Languages::COUNT; ++language) {
        GlobalSettings::instance->Languages->SetLanguage(language);
        for (const ShelterTab tab : {ShelterTab::Expedition, ShelterTab::Equipment, ShelterTab::Trader}) {
            OpenShelterTab(ui, tab);
            EXPECT_EQ(LabelFaults(screens), none) << language;
        }
        // Works because the loop above ends on the trader, the tab that holds this button.
        ui.Press("SellTab");
        EXPECT_EQ(LabelFaults(screens), none) << language;
    }
}

} // namespace
} // namespace kelmar
