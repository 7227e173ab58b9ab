#pragma once

#include "services/backend/rules/call.h"

namespace kelmar::services {

/// The two identifiers that enter an account without a password.
inline constexpr std::string_view DEVICE_LINK = "device";
inline constexpr std::string_view CUSTOM_LINK = "custom";
/// A remembered identifier that a password reset has ended: it opens nothing, and makes no account either.
inline constexpr std::string_view ENDED_CUSTOM_LINK = "ended custom";

/// With the starting kit.
Account CreateAccount(Database& database, const BackendTables& tables);
Account AccountAt(Database& database, int64_t row);
/// These two are a `Refusal` when there is none.
Account AccountByBackendId(Database& database, std::string_view backendId);
Account AccountByTitleId(Database& database, std::string_view playerTitleId);

std::optional<Account> LinkedAccount(Database& database, std::string_view kind, std::string_view identifier);
void Link(Database& database, const Account& account, std::string_view kind, std::string_view identifier);

AccountInfo GetAccountInfo(const Call& call, const requests::GetAccountInfo& request);
std::string SetDisplayName(const Call& call, const requests::SetDisplayName& request);
void SetContactEmail(const Call& call, const requests::SetContactEmail& request);
void LinkCustomId(const Call& call, const requests::LinkCustomId& request);
void UnlinkCustomId(const Call& call, const requests::UnlinkCustomId& request);
void UnlinkDevice(const Call& call, const requests::UnlinkDevice& request);
std::string GetRelayToken(const Call& call, const requests::GetRelayToken& request);
/// With its data, friendships, memberships, mail and the group that it leads.
void DeleteAccount(const Call& call);

} // namespace kelmar::services
