#pragma once

#include "services/backend/rules/attempt_limit.h"
#include "services/backend/rules/call.h"
#include "services/backend/store/secrets.h"

namespace kelmar::services {

class Store;

/// Decides who is let in: sign-ins, tickets, passwords and their recovery. It makes its own transactions, so that a
/// password is hashed while none is open. `address` is where a request came from. Any thread.
class Gatekeeper {
public:
    Gatekeeper(Store& store, const BackendTables& tables, const Outbox& outbox, const Clock& clock,
               PasswordHasher hasher);

    /// A `Refusal` for a ticket that is unknown or expired.
    Account Admit(Database& database, std::string_view ticket) const;

    SignInResult SignIn(const requests::SignInWithDevice& request, const std::string& address);
    SignInResult SignIn(const requests::SignInWithCustomId& request, const std::string& address);
    SignInResult SignIn(const requests::SignInWithEmail& request, const std::string& address);

    void AddEmailAndPassword(const requests::AddEmailAndPassword& request, std::string_view ticket);
    void SendRecoveryEmail(const requests::SendRecoveryEmail& request, const std::string& address);
    /// Uses the code up, and ends the account's tickets and remembered identifiers.
    void ResetPassword(std::string_view code, std::string_view password);

private:
    SignInResult SignInByLink(std::string_view kind, std::string_view identifier, bool createAccount,
                              SignInExtras extras, const std::string& address);
    /// Notes `address` as a place of the account's owner.
    SignInResult IssueTicket(Database& database, const Account& account, SignInExtras extras,
                             const std::string& address) const;

    Store& store;
    const BackendTables& tables;
    const Outbox& outbox;
    const Clock& clock;
    const PasswordHasher hasher;
    AttemptLimit failuresByAddress;
    AttemptLimit failuresByAccount;
    AttemptLimit mailsByAddress;
};

} // namespace kelmar::services
