/*
 * Keeps player groups, their members and their invitations in three tables. A group's row names
 * its leader, who is also listed as a member, and a player leads at most one group, because
 * CreateGroup ends the caller's earlier one. Requests name players by title id, while the tables
 * hold account rows, so ids are resolved on the way in and EntityOf builds keys on the way out.
 * The Require functions throw a Refusal before anything is changed on their say. An invitation is
 * a row that the leader adds and that accepting, declining or taking back deletes.
 */
#include "services/backend/rules/groups.h"

#include "services/backend/rules/accounts.h"
#include "services/backend/rules/friends.h"
#include "services/backend/rules/text_rules.h"
#include "services/backend/store/secrets.h"

namespace kelmar::services {
namespace {

constexpr size_t GROUP_ID_BYTES = 8;
constexpr size_t MAX_GROUP_NAME_LENGTH = 64;

// The title id identifies the player, and the backend id goes along as the master account in the
// lineage.
PlayerEntity EntityOf(const Account& account) {
    const EntityKey master{account.ids.backendId, EntityKey::MASTER_PLAYER};
    return {{account.ids.playerTitleId}, {{master.type, master}}};
}

/// The row of the group's leader.
int64_t LeaderOf(const Call& call, const EntityKey& group) {
    const auto row = call.database.First("SELECT leader FROM player_groups WHERE id = ?1", {group.id});
    if (!row) throw Refusal(BackendError::NOT_FOUND, "There is no such group.");
    return row->Int64(0);
}

bool IsMember(const Call& call, const EntityKey& group, const Account& account) {
    return call.database.Any("SELECT 1 FROM members WHERE group_id = ?1 AND account = ?2", {group.id, account.row});
}

// Only the id is compared; the type in the key plays no part.
bool IsCaller(const Call& call, const EntityKey& player) {
    return player.id == call.player.ids.playerTitleId;
}

void RequireCaller(const Call& call, const EntityKey& player) {
    if (!IsCaller(call, player)) throw Refusal(BackendError::NOT_ALLOWED, "Nobody may ask that for another player.");
}

// An unknown group is refused as not found, by LeaderOf, before leadership is considered.
void RequireLeader(const Call& call, const EntityKey& group) {
    if (LeaderOf(call, group) != call.player.row)
        throw Refusal(BackendError::NOT_ALLOWED, "Only the group's leader may do that.");
}

void Join(const Call& call, std::string_view groupId) {
    call.database.Run("INSERT INTO members (group_id, account) VALUES (?1, ?2)", {groupId, call.player.row});
}

// Needs no group id, since a player leads one group at most. It does nothing for a player who
// leads none, which CreateGroup relies on.
void EndOwnGroup(const Call& call) {
    call.database.Run("DELETE FROM player_groups WHERE leader = ?1", {call.player.row});
}

// Deleting doubles as the check: no row removed means that there was no invitation.
void EndInvitation(const Call& call, const EntityKey& group, const Account& invited) {
    if (call.database.Run("DELETE FROM invitations WHERE group_id = ?1 AND account = ?2", {group.id, invited.row}) == 0)
        throw Refusal(BackendError::NOT_FOUND, "There is no such invitation.");
}

} // namespace

GroupRecord CreateGroup(const Call& call, const requests::CreateGroup& request) {
    // The name is checked before the old group is ended, so a bad name does not cost the player
    // the group they have.
    GroupRecord group{RandomHex(GROUP_ID_BYTES), CheckedName(request.name, 1, MAX_GROUP_NAME_LENGTH)};
    EndOwnGroup(call);
    call.database.Run("INSERT INTO player_groups (id, name, leader) VALUES (?1, ?2, ?3)",
                      {group.groupId, group.name, call.player.row});
    Join(call, group.groupId);
    return group;
}

void DeleteGroup(const Call& call, const requests::DeleteGroup& request) {
    RequireLeader(call, request.group);
    // RequireLeader has shown that the caller leads the requested group, so the caller's own group
    // is that very one.
    EndOwnGroup(call);
}

std::vector<GroupRecord> ListMemberships(const Call& call, const requests::ListMemberships& request) {
    RequireCaller(call, request.player);
    std::vector<GroupRecord> groups;
    // Groups come in the order in which the player joined them. The join leaves out memberships
    // whose group no longer exists.
    for (const Database::Row& row : call.database.All("SELECT id, name FROM members JOIN player_groups ON id = "
                                                      "group_id WHERE account = ?1 ORDER BY members.rowid",
                                                      {call.player.row}))
        groups.push_back({row.Text(0), row.Text(1)});
    return groups;
}

std::vector<GroupRole> ListGroupMembers(const Call& call, const requests::ListGroupMembers& request) {
    const int64_t leader = LeaderOf(call, request.group);
    if (!IsMember(call, request.group, call.player))
        throw Refusal(BackendError::NOT_ALLOWED, "Only members see who is in a group.");
    GroupRole others{"members"};
    // The query leaves the leader out, since the leader has a member row too and would otherwise
    // appear under both roles. The "members" role is returned even when nobody is in it.
    for (const Database::Row& row :
         call.database.All("SELECT account FROM members WHERE group_id = ?1 AND account != ?2 ORDER BY rowid",
                           {request.group.id, leader}))
        others.members.push_back(EntityOf(AccountAt(call.database, row.Int64(0))));
    return {{"leader", {EntityOf(AccountAt(call.database, leader))}}, others};
}

GroupInvitation InviteToGroup(const Call& call, const requests::InviteToGroup& request) {
    RequireLeader(call, request.group);
    const Account invited = AccountByTitleId(call.database, request.invited.id);
    if (!AreFriends(call.database, call.player, invited))
        throw Refusal(BackendError::NOT_ALLOWED, "Only friends can be invited.");
    if (IsMember(call, request.group, invited))
        throw Refusal(BackendError::NOT_ALLOWED, "That player is in the group already.");
    // Inviting the same player again changes nothing and gets the same answer as the first time.
    call.database.Run("INSERT OR IGNORE INTO invitations (group_id, account) VALUES (?1, ?2)",
                      {request.group.id, invited.row});
    return {request.group.id, EntityOf(call.player), EntityOf(invited)};
}

// An invitation stores no sender. As only the leader can invite, the group's leader is reported as
// the one who did.
std::vector<GroupInvitation> ListGroupInvitations(const Call& call, const requests::ListGroupInvitations& request) {
    RequireCaller(call, request.player);
    std::vector<GroupInvitation> invitations;
    for (const Database::Row& row :
         call.database.All(R"(SELECT id, leader FROM invitations JOIN player_groups ON id = group_id
                              WHERE account = ?1 ORDER BY invitations.rowid)",
                           {call.player.row}))
        invitations.push_back({row.Text(0), EntityOf(AccountAt(call.database, row.Int64(1))), EntityOf(call.player)});
    return invitations;
}

void AcceptGroupInvitation(const Call& call, const requests::AcceptGroupInvitation& request) {
    RequireCaller(call, request.player);
    // This is what lets the caller in: without an invitation it throws, and Join is not reached.
    EndInvitation(call, request.group, call.player);
    Join(call, request.group.id);
}

void RemoveGroupInvitation(const Call& call, const requests::RemoveGroupInvitation& request) {
    // The invited player may decline, and the leader may take the invitation back; nobody else may
    // touch it.
    if (!IsCaller(call, request.invited)) RequireLeader(call, request.group);
    EndInvitation(call, request.group, AccountByTitleId(call.database, request.invited.id));
}

void RemoveGroupMembers(const Call& call, const requests::RemoveGroupMembers& request) {
    // Read before the loop, so an unknown group is refused even when the list of members is empty.
    const int64_t leader = LeaderOf(call, request.group);
    bool leaderLeaves = false;
    for (const EntityKey& key : request.members) {
        if (!IsCaller(call, key)) RequireLeader(call, request.group);
        const Account member = AccountByTitleId(call.database, key.id);
        const int removed = call.database.Run("DELETE FROM members WHERE group_id = ?1 AND account = ?2",
                                              {request.group.id, member.row});
        // A player named twice in the list also ends here, as the first pass has removed the row.
        if (removed == 0) throw Refusal(BackendError::NOT_FOUND, "That player is not in the group.");
        leaderLeaves |= member.row == leader;
    }
    // Ended only after the loop, because RequireLeader needs the group's row for the remaining
    // names: a leader who lists themselves first and a friend second would otherwise be refused at
    // the friend. Removing someone else takes leadership, so when the leader is among those
    // removed, the caller is the leader and the caller's own group is the right one to end.
    if (leaderLeaves) EndOwnGroup(call);
}

} // namespace kelmar::services
