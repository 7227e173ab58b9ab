/*
 * Plays friend and group scenarios between one game and several backend clients that share its
 * test backend. The other players act directly on the backend, so the game learns of their moves
 * only when it asks: Poll lists groups and checks invitations, then lets time pass for the
 * answers. A typical test makes a friend, has that friend lead a group and invite this player,
 * answers the invitation on screen and then compares the manager's group state with the squad in
 * FriendsManager.
 */
#include <list>

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/lobby/multiplayer.h"
#include "support/backend_player.h"
#include "support/test_player.h"

namespace kelmar {
namespace {

// The last two dashes separate region and version, so a leader name may contain dashes itself:
// "Big-Wolf--eu-12" yields "Big-Wolf-", "eu" and "12". With a single dash the tail is the region
// and the version falls back to "0"; with none the region is empty as well.
TEST(GroupName, IsReadFromItsEnd) {
    using Case = std::pair<const char*, std::array<std::string, 3>>;
    for (const auto& [name, parts] :
         {Case{"Wolf-eu-12", {"Wolf", "eu", "12"}}, Case{"Big-Wolf--eu-12", {"Big-Wolf-", "eu", "12"}},
          Case{"Wolf-eu", {"Wolf", "eu", "0"}}, Case{"Wolf", {"Wolf", "", "0"}}}) {
        const FriendsManager::GroupData data = BackendManager::GetGroupData(name);
        EXPECT_EQ((std::array{data.leaderName, data.region, data.relayVersionNumber}), parts) << name;
    }
}

/// This process plays "Tester"; the others talk to the backend without a game.
class BackendGroups : public testing::Test {
protected:
    // Signs in with a device id built from the nickname, so each new nickname gets an account of
    // its own.
    BackendPlayer& Stranger(const std::string& nickname) {
        BackendPlayer& other = others.emplace_back(TheWorld(), game.backend.NewTransport(), TestBackend::TITLE_ID);
        other.SignInAsGuest("the device that belongs to " + nickname);
        other.Ask(&Backend::SetDisplayName, nickname);
        return other;
    }

    // The request comes from the other side and is accepted by this game's manager, so the
    // friendship is confirmed on return.
    BackendPlayer& Friend(const std::string& nickname) {
        BackendPlayer& other = Stranger(nickname);
        other.Function("sendFriendRequest", Json::Object({{"FriendBackendId", server.PlayerData.backendId}}));
        server.AcceptFriendRequest(other.backendId);
        Settle();
        return other;
    }

    // Creates the group and sends the invitation on the backend only; the game does not show it
    // before the next Poll.
    EntityKey Lead(BackendPlayer& leader, const std::string& groupName) {
        const EntityKey group{*leader.Ask(&Backend::CreateGroup, groupName).value["groupId"].AsString()};
        leader.Ask(&Backend::InviteToGroup, group, EntityKey{self});
        return group;
    }

    // The first Poll brings the invitation on screen so that the button can be pressed; the second
    // picks up the result of the answer.
    void Answer(std::string_view button) {
        Poll();
        ui.Press(button);
        Poll();
    }

    void Poll() {
        server.ListGroups(self, false);
        server.CheckGroupInvitations(self, false);
        Settle();
    }

    // Requests are answered while the game runs, so state has to be read after this and not
    // straight after the call.
    void Settle() { game.RunFor(0.3); }

    ShelterGame game;
    UiPlayer& ui = game.player.ui;
    BackendManager& server = *BackendManager::instance;
    const MultiLanguageStrings& texts = *Languages::Language;
    const std::string self = server.PlayerData.playerTitleId;
    // Ends a group name with this build's own relay version, so that joining raises no version
    // warning.
    const std::string suffix = "-sa-" + Use<BuildSettings>().relayVersion;
    // A list, because callers hold references to earlier players while more are added; a vector
    // could move its elements and leave those references dangling.
    std::list<BackendPlayer> others;
};

TEST_F(BackendGroups, AFriendRequestIsAnnouncedOnlyOnceTheBackendHasIt) {
    const BackendPlayer& wolf = Stranger("<b>Wolf");
    // Neither an unknown name nor the player's own can be befriended. The wait at the end of each
    // round gives the message time to go, so that the second check does not read the first one's
    // text.
    for (const char* refused : {"Nobody", "Tester"}) {
        server.SendFriendRequestbyDisplayName(refused);
        Settle();
        EXPECT_TRUE(ui.Reads(texts.Oops_somethin_wrong)) << refused;
        game.RunFor(4, PlayedGame::LONG_FRAME);
    }
    // The name is found regardless of case, and the message shows it as its owner spelled it.
    server.SendFriendRequestbyDisplayName("<b>wolf");
    Settle();
    EXPECT_TRUE(ui.Reads(texts.FriendRequestSentTo + " <b>Wolf"));
    // A pending request already has a record in the friends list, but GetFriend does not return it
    // until it is confirmed.
    ASSERT_EQ(server.friends.size(), 1U);
    EXPECT_FALSE(server.GetFriend(wolf.backendId)) << "not confirmed yet";
}

TEST_F(BackendGroups, ALeaderKeepsTwoFriendsAndRemovesAThird) {
    for (const char* nickname : {"Wolf", "Lynx", "Bear"}) Friend(nickname);
    server.CreateGroup(BackendManager::MyGroupName());
    Settle();
    for (const FriendRecord& each : server.friends) server.InviteToGroup(each.displayName);
    Settle();
    EXPECT_TRUE(ui.Reads(texts.HasBeenInvitedToTheGroup));
    // All three accept on the backend, which makes four members with the leader, one more than a
    // squad holds.
    for (BackendPlayer& other : others)
        other.Ask(&Backend::AcceptGroupInvitation, EntityKey{server.myGroupId}, other.key);

    // The first poll sees the overfull group and keeps the squad at 1 while the surplus member is
    // removed; the second reads the reduced group and shows 3. Bear, the last to accept, is the
    // one who goes.
    Poll();
    EXPECT_EQ(FriendsManager::GetSquadSize(), 1) << "an overfull list is not shown";
    Poll();
    EXPECT_EQ(FriendsManager::GetSquadSize(), 3);
    EXPECT_FALSE(FriendsManager::IsFriendInGroup("Bear"));

    server.KickMember("Wolf");
    Settle();
    Poll();
    // The friend group leaves out the player, so once Wolf is kicked it holds just Lynx, the
    // second entry of the list.
    EXPECT_EQ(FriendsManager::GetFriendGroup(), std::vector{std::next(others.begin())->backendId});
}

TEST_F(BackendGroups, AMemberGivesUpItsOwnGroupFollowsTheRegionAndDropsOutWithTheLeader) {
    BackendPlayer& wolf = Friend("Big-Wolf");
    server.CreateGroup(BackendManager::MyGroupName());
    // Uses "eu" instead of the "sa" in suffix, so the selected region can be seen to follow the
    // group's name.
    const EntityKey group = Lead(wolf, "Big-Wolf-eu-" + Use<BuildSettings>().relayVersion);
    Answer(texts.Confirm);
    Poll();
    // Only the joined group is left, so the group created above was given up on joining.
    EXPECT_EQ(server.groupIds, std::vector{group.id});
    EXPECT_TRUE(server.inOtherGroup());
    EXPECT_EQ(server.CurrentLeaderName(), "Big-Wolf");
    EXPECT_EQ(FriendsManager::instance->currentLeaderTitleAccountId, wolf.key.id);
    EXPECT_EQ(GlobalSettings::instance->Multiplayer->selectedRegion, "eu");

    wolf.Ask(&Backend::DeleteGroup, group);
    Poll();
    EXPECT_FALSE(server.inOtherGroup());
    EXPECT_EQ(FriendsManager::GetSquadSize(), 1);
}

TEST_F(BackendGroups, AMemberWhoLeftCanRejoinBeforeTheNextPoll) {
    BackendPlayer& wolf = Friend("Wolf");
    const EntityKey group = Lead(wolf, "Wolf" + suffix);
    Answer(texts.Confirm);
    // No poll runs between leaving and accepting again, so the one at the end meets a group that
    // was both left and rejoined. Having left it earlier must not throw the player out.
    server.OnKickMemberMyself(group.id, self);
    wolf.Ask(&Backend::InviteToGroup, group, EntityKey{self});
    server.AcceptGroupInvitation(group.id, self);
    Settle();
    Poll();
    EXPECT_TRUE(server.inOtherGroup());
}

TEST_F(BackendGroups, AnInvitationIsDeclinedAndAnotherVersionWarnedOf) {
    BackendPlayer& wolf = Friend("Wolf");
    Lead(wolf, "Wolf" + suffix);
    Answer(texts.Cancel);
    EXPECT_FALSE(ui.Reads(texts.IsInvitingYouToTheGroup) || server.inOtherGroup());

    // Has a relay version unlike this build's, so confirming it brings up the warning.
    Lead(wolf, "Wolf-sa-999");
    Answer(texts.Confirm);
    EXPECT_TRUE(ui.Reads(texts.FriendsDifferentVersionWarning));
}

TEST_F(BackendGroups, TheCleanUpLeavesTheGroupAtOnce) {
    BackendPlayer& wolf = Friend("Wolf");
    Lead(wolf, "Wolf" + suffix);
    Answer(texts.Confirm);
    // With true as its second argument the listing also leaves the group. The state is checked
    // before any further poll, and the Poll below then confirms that the backend no longer lists a
    // group either.
    server.ListGroups(self, true);
    Settle();
    EXPECT_FALSE(server.inOtherGroup());
    Poll();
    EXPECT_TRUE(server.groupIds.empty());
}

} // namespace
} // namespace kelmar
