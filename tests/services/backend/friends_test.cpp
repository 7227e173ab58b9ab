/*
 * Plays friend requests and groups through between several guest players and checks what each side
 * sees afterwards. The helpers turn answers into short strings or lists of ids, so that one line
 * can compare the views of two players. Groups rest on friendships: the tests call Befriend before
 * Join because a leader's invitation to someone who is not a friend is refused. Refusals are told
 * apart by their error codes, and the lists are read again after them to show that nothing
 * changed.
 */
#include "services/backend/backend_site.h"

namespace kelmar::services {
namespace {

using Error = BackendError;
using Ids = std::vector<std::string>;

/// "Bear:confirmed Lynx:requester "
std::string FriendsOf(BackendPlayer& player) {
    std::string list;
    // at() throws if a friend comes without a tag. No friends at all give an empty string.
    for (const FriendRecord& each : FromJson<std::vector<FriendRecord>>(player.Ask(&Backend::GetFriendsList).value))
        list += each.displayName + ':' + each.tags.at(0) + ' ';
    return list;
}

// Returns the key that the other group calls take, built from the id in the answer alone.
EntityKey NewGroup(BackendPlayer& leader) {
    return {FromJson<GroupRecord>(leader.Ask(&Backend::CreateGroup, "Big-Wolf-eu-12").value).groupId};
}

// The two must be friends already. An invitation that is still open does no harm, since inviting
// the same player again also answers 0.
void Join(BackendPlayer& leader, const EntityKey& group, BackendPlayer& member) {
    EXPECT_EQ(leader.Ask(&Backend::InviteToGroup, group, member.key).error, 0);
    EXPECT_EQ(member.Ask(&Backend::AcceptGroupInvitation, group, member.key).error, 0);
}

// Flattens the roles in the order of the answer, so a test on the result also checks that the
// leader's role comes first.
Ids MembersOf(BackendPlayer& asker, const EntityKey& group) {
    Ids ids;
    for (const GroupRole& role : FromJson<std::vector<GroupRole>>(asker.Ask(&Backend::ListGroupMembers, group).value))
        for (const PlayerEntity& member : role.members) ids.push_back(member.BackendId());
    return ids;
}

std::vector<GroupInvitation> InvitationsOf(BackendPlayer& player) {
    return FromJson<std::vector<GroupInvitation>>(player.Ask(&Backend::ListGroupInvitations, player.key).value);
}

TEST_P(BackendCase, OnlyTheOneAskedCanAcceptAFriendRequest) {
    BackendPlayer& wolf = Guest("Wolf");
    BackendPlayer& bear = Guest("Bear");
    EXPECT_EQ(wolf.Function("sendFriendRequest", FriendOf(wolf)).error, Error::NOT_ALLOWED);
    EXPECT_EQ(wolf.Function("sendFriendRequest", FriendOf(Stranger())).error, Error::ACCOUNT_NOT_FOUND);
    EXPECT_EQ(wolf.Function("acceptFriendRequest", FriendOf(bear)).error, Error::NOT_FOUND);

    // The second request succeeds like the first but adds no second entry, as the lists below
    // show.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(CodeOf(wolf.Function("sendFriendRequest", FriendOf(bear))), 100);
    // Wolf sent the request, so there is none that Wolf could accept.
    EXPECT_EQ(wolf.Function("acceptFriendRequest", FriendOf(bear)).error, Error::NOT_FOUND);
    // The tag describes the friend listed, not the owner of the list: Wolf's list calls Bear the
    // requestee.
    EXPECT_EQ(FriendsOf(wolf) + FriendsOf(bear), "Bear:requestee Wolf:requester ");
    EXPECT_EQ(bear.Function("denyFriendRequest", FriendOf(wolf)).error, 0);
    EXPECT_EQ(FriendsOf(wolf) + FriendsOf(bear), "");

    Befriend(wolf, bear);
    // Once confirmed, a friendship is not touched by a new request, a late denial or a removal by
    // a third player.
    EXPECT_EQ(wolf.Function("sendFriendRequest", FriendOf(bear)).error, Error::NOT_ALLOWED);
    EXPECT_EQ(bear.Function("denyFriendRequest", FriendOf(wolf)).error, Error::NOT_FOUND);
    EXPECT_EQ(Guest("Lynx").Ask(&Backend::RemoveFriend, wolf.backendId).error, Error::NOT_FOUND);
    EXPECT_EQ(FriendsOf(wolf) + FriendsOf(bear), "Bear:confirmed Wolf:confirmed ");
    // One side is enough to end the friendship in both lists.
    EXPECT_EQ(bear.Ask(&Backend::RemoveFriend, wolf.backendId).error, 0);
    EXPECT_EQ(FriendsOf(wolf) + FriendsOf(bear), "");

    // Two requests that cross count as an acceptance, with no call to acceptFriendRequest.
    wolf.Function("sendFriendRequest", FriendOf(bear));
    bear.Function("sendFriendRequest", FriendOf(wolf));
    EXPECT_EQ(FriendsOf(wolf) + FriendsOf(bear), "Bear:confirmed Wolf:confirmed ");
}

TEST_P(BackendCase, AGroupListsItsLeaderFirstAndEndsWhenTheLeaderGoes) {
    BackendPlayer& lynx = Guest("Lynx");
    BackendPlayer& bear = Guest("Bear");
    BackendPlayer& wolf = Guest("Wolf");
    Befriend(wolf, bear);
    Befriend(wolf, lynx);
    const EntityKey group = NewGroup(wolf);

    const auto sent = FromJson<GroupInvitation>(wolf.Ask(&Backend::InviteToGroup, group, bear.key).value);
    EXPECT_EQ(sent.invited.BackendId(), bear.backendId);
    EXPECT_EQ(sent.invitedBy.BackendId(), wolf.backendId);
    EXPECT_EQ(sent.invitedBy.key.id, wolf.key.id);
    // Comparing whole lists as JSON also shows that there is exactly one invitation.
    EXPECT_EQ(ToJson(InvitationsOf(bear)), ToJson(std::vector{sent}));

    Join(wolf, group, bear);
    Join(wolf, group, lynx);
    EXPECT_TRUE(InvitationsOf(bear).empty());
    // After the leader, members follow in the order in which they joined.
    EXPECT_EQ(MembersOf(lynx, group), (Ids{wolf.backendId, bear.backendId, lynx.backendId}));
    EXPECT_EQ(lynx.Ask(&Backend::ListMemberships, lynx.key).value,
              ToJson(std::vector<GroupRecord>{{group.id, "Big-Wolf-eu-12"}}));
    // The leader may remove another member, and a member may remove itself.
    EXPECT_EQ(wolf.Ask(&Backend::RemoveGroupMembers, group, std::vector{bear.key}).error, 0);
    EXPECT_EQ(lynx.Ask(&Backend::RemoveGroupMembers, group, std::vector{lynx.key}).error, 0);
    EXPECT_EQ(MembersOf(wolf, group), Ids{wolf.backendId});

    // Three ways to end a group: deleting it, the leader leaving it, and the leader founding
    // another one. The last needs no key, as it is the new group that displaces the old.
    const std::function<void(const EntityKey&)> endings[] = {
        [&](const EntityKey& led) { wolf.Ask(&Backend::DeleteGroup, led); },
        [&](const EntityKey& led) { wolf.Ask(&Backend::RemoveGroupMembers, led, std::vector{wolf.key}); },
        [&](const EntityKey&) { NewGroup(wolf); },
    };
    for (const auto& end : endings) {
        const EntityKey led = NewGroup(wolf);
        Join(wolf, led, bear);
        // Lynx is invited but does not join, so each ending is checked on a member and on an open
        // invitation.
        wolf.Ask(&Backend::InviteToGroup, led, lynx.key);
        end(led);
        EXPECT_EQ(bear.Ask(&Backend::ListMemberships, bear.key).value.Text(), "[]");
        EXPECT_TRUE(InvitationsOf(lynx).empty());
    }
}

TEST_P(BackendCase, GroupOperationsCheckWhoIsAsking) {
    BackendPlayer& leader = Guest("Wolf");
    BackendPlayer& member = Guest("Bear");
    BackendPlayer& invited = Guest("Lynx");
    BackendPlayer& outsider = Guest("Crow");
    // Crow is a friend of the member but not of the leader. The member's invitation to Crow
    // therefore fails for want of leadership, and the leader's for want of friendship.
    Befriend(leader, member);
    Befriend(leader, invited);
    Befriend(member, outsider);
    const EntityKey group = NewGroup(leader);
    Join(leader, group, member);
    leader.Ask(&Backend::InviteToGroup, group, invited.key);

    int line = 0;
    // The list is built before the loop starts, so the ten requests have been made by the time the
    // first outcome is checked. None may therefore succeed and spoil the next. Case 3 names the
    // member itself along with the leader, and is refused as a whole.
    for (const BackendPlayer::Outcome& outcome : {
             member.Ask(&Backend::DeleteGroup, group),
             member.Ask(&Backend::InviteToGroup, group, outsider.key),
             member.Ask(&Backend::RemoveGroupMembers, group, std::vector{member.key, leader.key}),
             member.Ask(&Backend::RemoveGroupInvitation, group, invited.key),
             leader.Ask(&Backend::InviteToGroup, group, outsider.key),
             leader.Ask(&Backend::InviteToGroup, group, member.key),
             leader.Ask(&Backend::AcceptGroupInvitation, group, invited.key),
             invited.Ask(&Backend::ListGroupMembers, group),
             outsider.Ask(&Backend::ListMemberships, member.key),
             outsider.Ask(&Backend::ListGroupInvitations, invited.key),
         }) {
        ++line;
        EXPECT_EQ(outcome.error, Error::NOT_ALLOWED) << "case " << line;
    }
    // Crow may answer for itself, so the error is that there is no invitation, not that Crow is
    // not allowed.
    EXPECT_EQ(outsider.Ask(&Backend::AcceptGroupInvitation, group, outsider.key).error, Error::NOT_FOUND);
    EXPECT_EQ(MembersOf(leader, group), (Ids{leader.backendId, member.backendId}));

    // The invited player can turn down its own invitation, though case 4 above shows that another
    // member cannot remove it.
    EXPECT_EQ(invited.Ask(&Backend::RemoveGroupInvitation, group, invited.key).error, 0);
    leader.Ask(&Backend::InviteToGroup, group, invited.key);
    // Ending the friendship withdraws the open invitation, so accepting it finds nothing.
    leader.Ask(&Backend::RemoveFriend, invited.backendId);
    EXPECT_EQ(invited.Ask(&Backend::AcceptGroupInvitation, group, invited.key).error, Error::NOT_FOUND);
}

} // namespace
} // namespace kelmar::services
