/*
 * Keeps each friendship or open request as two rows, one in either player's list, which are added,
 * confirmed and deleted together. A request tags the asked player `REQUESTEE` in the asker's list
 * and the asker `REQUESTER` in the other's. Each operation reads the tag in the caller's own list
 * to decide what is allowed.
 */
#include "services/backend/rules/friends.h"

#include "services/backend/rules/accounts.h"

namespace kelmar::services {
namespace {

/// Open requests included.
constexpr int MAX_FRIENDS = 200;

/// How `other` stands in the list of `owner`; empty when not at all.
std::string TagOf(Database& database, const Account& owner, const Account& other) {
    const auto row =
        database.First("SELECT tag FROM friends WHERE account = ?1 AND friend = ?2", {owner.row, other.row});
    return row ? row->Text(0) : "";
}

void AddToList(Database& database, const Account& owner, const Account& other, std::string_view tag) {
    // The count includes rows that others' requests put in this list. A list of 199 takes one
    // more, a list of 200 refuses.
    if (database.First("SELECT count(*) FROM friends WHERE account = ?1", {owner.row})->Int(0) >= MAX_FRIENDS)
        throw Refusal(BackendError::LIMIT_REACHED, "The friend list is full.");
    database.Run("INSERT INTO friends (account, friend, tag) VALUES (?1, ?2, ?3)", {owner.row, other.row, tag});
}

void Confirm(const Call& call, const Account& other) {
    // Changes both directions in one statement, so neither list can show a friend while the other
    // shows a request. Full lists don't matter, as no row is added.
    call.database.Run(
        "UPDATE friends SET tag = ?3 WHERE (account = ?1 AND friend = ?2) OR (account = ?2 AND friend = ?1)",
        {call.player.row, other.row, FriendRecord::CONFIRMED});
}

void Separate(const Call& call, const Account& other) {
    // Runs once for each direction, and also withdraws an invitation that either holds to a group
    // led by the other.
    for (const auto& [one, another] : {std::pair(call.player.row, other.row), std::pair(other.row, call.player.row)}) {
        call.database.Run("DELETE FROM friends WHERE account = ?1 AND friend = ?2", {one, another});
        call.database.Run(
            "DELETE FROM invitations WHERE account = ?1 AND group_id IN (SELECT id FROM player_groups WHERE leader = "
            "?2)",
            {one, another});
    }
}

Refusal NoSuchRequest() {
    return {BackendError::NOT_FOUND, "There is no such friend request."};
}

} // namespace

bool AreFriends(Database& database, const Account& one, const Account& other) {
    // One direction is enough, because `Confirm` tags both rows.
    return TagOf(database, one, other) == FriendRecord::CONFIRMED;
}

std::vector<FriendRecord> GetFriendsList(const Call& call, const requests::GetFriendsList&) {
    std::vector<FriendRecord> friends;
    for (const Database::Row& row : call.database.All(
             R"(SELECT backend_id, display_name, tag FROM friends JOIN accounts ON accounts.id = friend
                WHERE account = ?1 ORDER BY friends.rowid)",
             {call.player.row}))
        friends.push_back({row.Text(0), row.Text(1), {row.Text(2)}});
    return friends;
}

void SendFriendRequest(const Call& call, std::string_view other) {
    const Account asked = AccountByBackendId(call.database, other);
    if (asked.row == call.player.row) throw Refusal(BackendError::NOT_ALLOWED, "Nobody is their own friend.");
    const std::string tag = TagOf(call.database, call.player, asked);
    if (tag == FriendRecord::CONFIRMED) throw Refusal(BackendError::NOT_ALLOWED, "That player is a friend already.");
    // The other player has already asked, so asking back accepts. When the tag is `REQUESTEE`, the
    // same request is still open and neither branch runs: repeating it changes nothing and is no
    // error.
    if (tag == FriendRecord::REQUESTER) {
        Confirm(call, asked);
    } else if (tag.empty()) {
        AddToList(call.database, call.player, asked, FriendRecord::REQUESTEE);
        // If this second list is full, the refusal undoes the transaction, and with it the row
        // just added to the first.
        AddToList(call.database, asked, call.player, FriendRecord::REQUESTER);
    }
}

void AcceptFriendRequest(const Call& call, std::string_view other) {
    const Account asker = AccountByBackendId(call.database, other);
    // Only the player who was asked sees `REQUESTER` here, so nobody can accept a request that
    // they sent themselves.
    if (TagOf(call.database, call.player, asker) != FriendRecord::REQUESTER) throw NoSuchRequest();
    Confirm(call, asker);
}

void DenyFriendRequest(const Call& call, std::string_view other) {
    const Account denied = AccountByBackendId(call.database, other);
    const std::string tag = TagOf(call.database, call.player, denied);
    // Both tags of an open request pass, so the asker can withdraw a request this way too.
    if (tag.empty() || tag == FriendRecord::CONFIRMED) throw NoSuchRequest();
    Separate(call, denied);
}

void RemoveFriend(const Call& call, const requests::RemoveFriend& request) {
    const Account removed = AccountByBackendId(call.database, request.backendId);
    // Any tag will do, so this ends open requests as well as confirmed friendships.
    if (TagOf(call.database, call.player, removed).empty())
        throw Refusal(BackendError::NOT_FOUND, "That player is not in the friend list.");
    Separate(call, removed);
}

} // namespace kelmar::services
