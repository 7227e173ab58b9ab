#pragma once

#include "services/backend/rules/call.h"

// Who may do what is said at the operations of `Backend`. The size of a squad is the game's rule.

namespace kelmar::services {

GroupRecord CreateGroup(const Call& call, const requests::CreateGroup& request);
void DeleteGroup(const Call& call, const requests::DeleteGroup& request);
std::vector<GroupRecord> ListMemberships(const Call& call, const requests::ListMemberships& request);
std::vector<GroupRole> ListGroupMembers(const Call& call, const requests::ListGroupMembers& request);
GroupInvitation InviteToGroup(const Call& call, const requests::InviteToGroup& request);
std::vector<GroupInvitation> ListGroupInvitations(const Call& call, const requests::ListGroupInvitations& request);
void AcceptGroupInvitation(const Call& call, const requests::AcceptGroupInvitation& request);
void RemoveGroupInvitation(const Call& call, const requests::RemoveGroupInvitation& request);
void RemoveGroupMembers(const Call& call, const requests::RemoveGroupMembers& request);

} // namespace kelmar::services
