/*
 * Lets several peers play the same script at once and checks that players who formed groups reach
 * one game and see the same world there. Each script arrives, forms its groups and then starts or
 * searches, with the leader alone pressing where a group must follow. Barrier and Meet bring the
 * peers to a common point before their states are compared or the session ends.
 */
#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "platform/relay/relay_client.h"
#include "play/together/room_state.h"
#include "shelter/expedition/encounter_panel.h"
#include "support/party_member.h"
#include "support/zone_game.h"
#include "survivor/avatar/avatar_setup.h"
#include "zone/game/game_event_manager.h"
#include "zone/horde/horde_mode.h"
#include "zone/hud/player_name_tag.h"
#include "zone/infected/enemy_controller.h"

namespace kelmar {
namespace {

// Expects the horde to be in this round already, and leaves it in the next one, so rounds must be
// fought in order and without gaps.
void FightRound(PartyMember& me, int round) {
    const HordeMode& horde = *GameEventManager::instance->hordeMode;
    ASSERT_EQ(horde.round, round);
    ASSERT_TRUE(me.RunUntil([&] { return horde.killsTarget > 0; }, 90));
    me.party.Barrier(fmt::format("round {}", round));
    me.ExpectAgreement(fmt::format("infected of round {}", round), InfectedHere());
    // Each kills a share, so every peer must count the others' kills too.
    const std::vector<Ref<EnemyController>> infected = LivingInfected();
    // The shares do not overlap because the agreement above has shown that the peers list the
    // infected in the same order. With three peers and seven infected, peer 1 kills entries 1 and
    // 4, and peer 0 kills 0, 3 and 6. The list is taken before the first kill, so deaths do not
    // shift the indexes.
    for (size_t i = me.Index(); i < infected.size(); i += me.party.Count()) Kill(*infected[i]);
    ASSERT_TRUE(me.RunUntil([&] { return horde.round == round + 1; }, 10));
}

TEST(Groups, ThreeFriendsFollowTheirLeaderThroughTwoHordeRounds) {
    PlayTogether(3, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Real);
        me.Arrive();
        const BackendManager& backend = *BackendManager::instance;
        const int fuel = backend.PlayerData.shelterStashLoot.fuel;
        ASSERT_NO_FATAL_FAILURE(me.FormGroups(3));
        // Only the leader starts the game; the other two reach the scene below by following it.
        if (me.Is(0)) me.Start(GameMode::Mode::Horde);
        ASSERT_TRUE(me.AwaitGame("Scene_Horde_01"));

        // The members had the valley selected, which costs more.
        EXPECT_EQ(backend.PlayerData.shelterStashLoot.fuel, fuel - backend.liveData->requiredSceneFuel.Scene_Horde_01);
        EXPECT_EQ(FriendsManager::GetSquadSize(), 3);
        EXPECT_EQ(FindAll<PlayerNameTag>().size(), 2u);
        EXPECT_LT(Distance(me.player.Avatar().Position(), PartyMember::AvatarOf(0)->GetObject().Position()), 5);
        for (const int round : {1, 2}) ASSERT_NO_FATAL_FAILURE(FightRound(me, round));
        me.Meet("two rounds fought");
        me.ExpectAgreement("air drops", ContainersHere());

        KillLocalPlayer();
        me.RunFor(2);
        EXPECT_GE(backend.PlayerData.playerStatistics.maxHordeLevel01, 2);
        me.party.Barrier("over");
    });
}

TEST(Groups, ThreePairsAreMatchedIntoOneExpedition) {
    PlayTogether(6, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Arena);
        me.Arrive();
        ASSERT_NO_FATAL_FAILURE(me.FormGroups(2));
        me.SearchInTurn(2);
        ASSERT_TRUE(me.AwaitGame("Scene_Encounter_01"));
        me.ExpectAgreement("room", Use<RelayClient>().CurrentRoom()->name);
        EXPECT_EQ(FindAll<AvatarSetup>().size(), 6u);
        // Flipping the lowest bit pairs 0 with 1, 2 with 3 and 4 with 5, so player 4 looks for the
        // avatar of player 5.
        const Ref<AvatarSetup> partner = PartyMember::AvatarOf(me.Index() ^ 1);
        EXPECT_LT(Distance(me.player.Avatar().Position(), partner->GetObject().Position()), 5);
        // Six avatars stand in the zone, yet only the partner may carry a name tag.
        ASSERT_EQ(FindAll<PlayerNameTag>().size(), 1u);
        EXPECT_TRUE(partner->playerNameTagObj);
        me.party.Barrier("over");
    });
}

TEST(Groups, AMemberFollowsItsLeaderOutOfASearch) {
    PlayTogether(2, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Arena);
        me.Arrive();
        ASSERT_NO_FATAL_FAILURE(me.FormGroups(2));
        me.SearchInTurn(2);
        ASSERT_TRUE(me.RunUntil([] { return Use<RelayClient>().InRoom(); }, 20));
        me.Meet("both in the room");
        EXPECT_TRUE(me.ui.IsShown("SearchingMatch"));
        if (me.Is(0)) me.ui.Press("CancelSearchButton");
        me.Meet("cancelled");
        // The second player pressed nothing, so its absence from the room shows that it followed
        // the leader.
        EXPECT_FALSE(Use<RelayClient>().InRoom());
        EXPECT_FALSE(EncounterPanel::isLoading);
        me.party.Barrier("over");
    });
}

} // namespace
} // namespace kelmar
