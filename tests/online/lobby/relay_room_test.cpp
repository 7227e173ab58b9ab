#include <gtest/gtest.h>

#include "online/lobby/relay_lobby.h"
#include "platform/core/world.h"
#include "platform/relay/relay_client.h"
#include "support/party_game.h"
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

} // namespace
} // namespace kelmar
