/*
 * Photographs the shelter's screens for a player with some progress, and the message shown when
 * the relay connection drops. SetUp gives each fixture test the same statistics and stash; the
 * test then acts through the interface or the summary's fields and saves its pictures. The last
 * test uses no fixture and drives a party member through PlayTogether instead.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "platform/relay/relay_client.h"
#include "support/party_member.h"
#include "support/shelter_screens.h"
#include "support/test_player.h"
#include "zone/summary/game_summary.h"

namespace kelmar {
namespace {

/// A player some evenings into the game.
class ShelterScreenshots : public testing::Test {
protected:
    void SetUp() override {
        AddStatistics(game, {.playerExperience = 11'400,
                             .shotsFired = 1320,
                             .enemiesHit = 611,
                             .playersKilled = 3,
                             .zombiesKilled = 214,
                             .totalEncounters = 12,
                             .safeReturns = 9,
                             .maxHordeLevel01 = 7});
        SetStash(game, {{"waltherPP", 2},
                        {"colt1911", 1},
                        {"m3", 1},
                        {"mac10", 1},
                        {"mp9", 1},
                        {"wm1887", 1},
                        {"acp45", 210},
                        {"gauge12", 40},
                        {"painkillers", 3},
                        {"lockPicks", 2},
                        {"tools", 2},
                        {"food", 7},
                        {"wire", 12}});
    }

    ShelterGame game{{.draws = true}};
    // Refers into `game`, so it must stay declared after it.
    UiPlayer& ui = game.player.ui;
};

TEST_F(ShelterScreenshots, Camp) {
    game.RunFor(2);
    game.SaveScreenshot("shelter");
}

TEST_F(ShelterScreenshots, ExpeditionMenu) {
    OpenShelterTab(ui, ShelterTab::Expedition);
    game.SaveScreenshot("expedition-menu");
    ui.Press("NextModeButton");
    game.SaveScreenshot("horde-menu");
}

TEST_F(ShelterScreenshots, Equipment) {
    OpenShelterTab(ui, ShelterTab::Equipment);
    // An id listed twice is taken twice, so mm9 and acp45 each make two trips from the stash.
    for (const char* id : {"mm9", "mm9", "acp45", "acp45", "gauge12", "bandages", "painkillers", "lockPicks",
                           "kitchenKnife", "glock17", "wm1887", "m3"})
        TakeFromStash(ui, id);
    game.RunFor(1);
    game.SaveScreenshot("equipment");
}

TEST_F(ShelterScreenshots, Trader) {
    OpenShelterTab(ui, ShelterTab::Trader);
    game.SaveScreenshot("trader");
    GlobalSettings::instance->Languages->SetLanguage(Languages::GERMAN);
    // Follows SetLanguage so that the tab already open takes up German too.
    GlobalSettings::instance->Languages->UpdateUI();
    ui.Press("SellTab");
    game.SaveScreenshot("trader-german");
}

TEST_F(ShelterScreenshots, Summary) {
    AddStatistics(game, {.playerExperience = 1150});
    // The summary takes the last expedition from these static fields, so they are filled in before
    // DelayInit is called.
    GameSummary::isGamePlayed = true;
    GameSummary::aliveAndBack = true;
    GameSummary::lastExperience = 1150;
    // Pairs of id and amount joined by a bar, each followed by a space, the last one too. The two
    // literals join in mid-pair to give "fuel|3 batteries|2 ".
    GameSummary::lastLoot =
        "glock17|1 mp5|1 machete|1 mm9|74 gauge12|12 mm556|30 bandages|3 painkillers|1 tools|2 wire|6 food|4 fuel|3 "
        "batteries|2 ";
    Find<GameSummary>()->DelayInit();
    game.RunFor(6.5);
    game.SaveScreenshot("summary");
    game.RunFor(6);
    game.SaveScreenshot("unlocks");
}

TEST(ShelterPictures, SearchConnectionLost) {
    PlayTogether(1, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Arena, true);
        me.Arrive();
        me.Start(GameMode::Mode::Expedition);
        // The relay is cut only once the member is in a room, so the picture shows a search that
        // was interrupted and not one that never began. A failed ASSERT_TRUE leaves just this
        // lambda.
        ASSERT_TRUE(me.RunUntil([] { return Use<RelayClient>().InRoom(); }, 5));
        member.CutRelay();
        ASSERT_TRUE(me.RunUntil([&] { return me.ui.Reads(Languages::Language->Connection_lost); }, 5));
        me.RunFor(0.5);
        me.SaveScreenshot("search-connection-lost");
    });
}

} // namespace
} // namespace kelmar
