#pragma once

#include "services/backend/rules/call.h"

// A friendship, or a request for one, is a row on each side. `other` is a backend id.

namespace kelmar::services {

bool AreFriends(Database& database, const Account& one, const Account& other);

std::vector<FriendRecord> GetFriendsList(const Call& call, const requests::GetFriendsList& request);
/// Asking someone who has asked this player makes them friends. Asking twice does no harm.
void SendFriendRequest(const Call& call, std::string_view other);
void AcceptFriendRequest(const Call& call, std::string_view other);
/// Declines a request, or takes back one's own.
void DenyFriendRequest(const Call& call, std::string_view other);
void RemoveFriend(const Call& call, const requests::RemoveFriend& request);

} // namespace kelmar::services
