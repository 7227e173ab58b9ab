#include "online/lobby/relay_room.h"

#include <csignal>

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/lobby/relay_lobby.h"
#include "platform/core/world.h"
#include "platform/relay/relay_client.h"
#include "shelter/expedition/encounter_panel.h"
#include "support/child_process.h"
#include "support/party_game.h"
#include "support/party_member.h"
#include "support/served_game.h"
#include "support/shelter_screens.h"
#include "support/test_player.h"

namespace kelmar {
namespace {

RelayClient& Relay() {
    return Use<RelayClient>();
}

/// Too few for an expedition's countdown, so the room stays in the shelter.
void MeetInTheShelter(PartyPlayer& me) {
    RelayLobby::ConnectToMasterServer("eu");
    if (me.Index() == 0) {
        Relay().CreateRoom(
            "Camp", {.properties = {{RelayLobby::GAME_MODE, std::string("Expedition")}, {RelayLobby::SCENE_KEY, 2}}});
        ASSERT_TRUE(me.RunUntil([] { return Relay().InRoom(); }, 5));
    }
    for (int turn = 1; turn < me.Count(); ++turn) {
        me.Barrier(fmt::format("join {}", turn));
        if (turn != me.Index()) continue;
        Relay().JoinRoom("Camp");
        ASSERT_TRUE(me.RunUntil([] { return Relay().InRoom(); }, 5));
    }
    ASSERT_TRUE(me.RunUntil([&] { return Relay().CurrentRoom()->PlayerCount() == me.Count(); }, 5));
}

TEST(RelayRoom, AMasterThatIsPausedOrLosesFocusHandsOverToTheFirstOfTheOthers) {
    const auto script = [](PartyPlayer& me) {
        PartyGame game(me);
        TestPlayer player(game);
        player.EnterShelter(fmt::format("Peer{}", me.Index()));
        MeetInTheShelter(me);
        const auto masterIs = [&](const std::string& step, int expected) {
            me.RunFor(1);
            const std::vector<Json> masters = me.Gather(step, Relay().IsMasterClient());
            for (int index = 0; index < me.Count(); ++index)
                EXPECT_EQ(masters[index], Json(index == expected)) << step << ": peer " << index;
        };

        // Peer 2 is not the master: its pause changes nothing.
        if (me.Index() == 2) TheWorld().SetPaused(true);
        masterIs("paused member", 0);
        if (me.Index() == 0) TheWorld().SetPaused(true);
        masterIs("paused master", 1);
        if (me.Index() == 1) TheWorld().SetFocused(false);
        masterIs("unfocused master", 0);
    };
    PlayTogether(3, script);
}

/// The host restarts the server while the player waits in a room for others.
TEST(RelayRoom, ASearchWhoseRelayIsLostEndsAsACancelDoesAndSaysSo) {
    // The relay notices a silent server in seconds of real time.
    constexpr double PATIENCE_SECONDS = 30;
    const TempFolder serverData;
    const auto serving = [&](uint16_t port) {
        return std::vector<std::string>{"--port", std::to_string(port), "--data-dir", serverData.Path()};
    };
    std::optional<ServerProcess> server(serving(0));
    const uint16_t port = server->AwaitPort();
    ASSERT_NE(port, 0);
    ServedGame game(port);
    TestPlayer player(game);
    player.EnterShelter("Seeker");
    UiPlayer& ui = player.ui;
    const MultiLanguageStrings& texts = *Languages::Language;
    const auto inRoom = [] { return Use<RelayClient>().InRoom(); };

    StartExpedition(ui);
    ASSERT_TRUE(game.RunUntilInRealTime(inRoom, PATIENCE_SECONDS));
    EXPECT_TRUE(ui.Reads(texts.Searching + "..."));
    server->Signal(SIGKILL);
    server->Wait();
    ASSERT_TRUE(game.RunUntilInRealTime([&] { return ui.Reads(texts.Connection_lost); }, PATIENCE_SECONDS));
    EXPECT_FALSE(EncounterPanel::isLoading);
    EXPECT_FALSE(ui.Reads(texts.Searching + "..."));
    EXPECT_TRUE(ui.IsShown("StartButton"));
    EXPECT_FALSE(ui.IsShown("CancelButton"));

    server.reset();
    ASSERT_EQ(server.emplace(serving(port)).AwaitPort(), port);
    // The first backend call after the restart is lost on the connection that the old server kept, since a call is
    // never sent twice: the search that it lets down ends as above, and the next start goes through.
    for (int tries = 0; tries < 2 && !inRoom(); ++tries) {
        CloseMessage(ui);
        StartExpedition(ui);
        ASSERT_TRUE(
            game.RunUntilInRealTime([&] { return inRoom() || ui.Reads(texts.Connection_lost); }, PATIENCE_SECONDS));
    }
    EXPECT_TRUE(inRoom());
}

TEST(RelayRoom, AMemberWhoLosesItsLineInTheCountdownIsToldSo) {
    PlayTogether(2, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Arena);
        me.Arrive();
        me.FormGroups(2);
        if (me.Is(0)) me.Start(GameMode::Mode::Horde);
        ASSERT_TRUE(me.RunUntil([] { return RelayRoom::room->isCountingDown; }, 30));
        if (me.Is(1)) {
            member.CutRelay();
            ASSERT_TRUE(me.RunUntil([&] { return me.ui.Reads(Languages::Language->Connection_lost); }, 5));
            EXPECT_FALSE(EncounterPanel::isLoading);
            EXPECT_FALSE(me.ui.Reads(Languages::Language->Searching + "..."));
        }
        // The leader's line holds: it waits on for its squad.
        if (me.Is(0)) {
            me.RunFor(8);
            EXPECT_FALSE(RelayRoom::room->isGameLoaded);
            EXPECT_TRUE(EncounterPanel::isLoading);
            EXPECT_FALSE(me.ui.Reads(Languages::Language->Connection_lost));
        }
        member.Barrier("over");
    });
}

} // namespace
} // namespace kelmar
