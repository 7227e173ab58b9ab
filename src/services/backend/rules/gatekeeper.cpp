#include "services/backend/rules/gatekeeper.h"

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "services/backend/rules/accounts.h"
#include "services/backend/rules/text_rules.h"
#include "services/backend/store/outbox.h"
#include "services/backend/store/store.h"

namespace kelmar::services {
namespace {

constexpr size_t TICKET_BYTES = 32;
/// The game signs in at every start and never again while it runs, so this outlasts any sitting.
constexpr int64_t TICKET_SECONDS = 7 * 24 * 3600;
constexpr int MAX_TICKETS = 8;

constexpr double LIMIT_SECONDS = 300;
constexpr int FAILURES_BY_ADDRESS = 30;
constexpr int FAILURES_BY_EMAIL = 10;
constexpr int MAILS_BY_ADDRESS = 5;

constexpr size_t MAX_USERNAME_LENGTH = 64;
constexpr size_t RECOVERY_CODE_BYTES = 12;
constexpr int64_t RECOVERY_SECONDS = 3600;

constexpr const char* RECOVERY_MAIL = R"(Someone asked for a new password for your KELMAR account.
To choose one, run this within an hour on the machine that keeps the account:

    kelmar-server reset-password {}

Add --data-dir if the game or the server is started with it. The code works once.
If it was not you who asked, do nothing: your password stays as it is.
)";

struct Login {
    int64_t account = 0;
    std::string email;
    std::string passwordHash;
};

/// Empty when no account has that address.
Login LoginOf(Database& database, std::string_view email) {
    const auto row =
        database.First("SELECT id, email, password_hash FROM accounts WHERE email_folded = ?1", {Folded(email)});
    return row ? Login{row->Int64(0), row->Text(1), row->Text(2)} : Login{};
}

Refusal WrongEmailOrPassword() {
    return {BackendError::INVALID_EMAIL_OR_PASSWORD, "The e-mail address or the password is wrong."};
}

void RequireFreeToRegister(Database& database, const Account& account, std::string_view email) {
    if (database.Any("SELECT 1 FROM accounts WHERE id = ?1 AND email IS NOT NULL", {account.row}))
        throw Refusal(BackendError::EMAIL_IN_USE, "This account has an e-mail address already.");
    if (LoginOf(database, email).account)
        throw Refusal(BackendError::EMAIL_IN_USE, "Another account has that e-mail address.");
}

} // namespace

Gatekeeper::Gatekeeper(Store& store, const BackendTables& tables, const Outbox& outbox, const Clock& clock,
                       PasswordHasher hasher)
    : store(store),
      tables(tables),
      outbox(outbox),
      clock(clock),
      hasher(hasher),
      failuresByAddress(clock, FAILURES_BY_ADDRESS, LIMIT_SECONDS),
      failuresByEmail(clock, FAILURES_BY_EMAIL, LIMIT_SECONDS),
      mailsByAddress(clock, MAILS_BY_ADDRESS, LIMIT_SECONDS) {}

Account Gatekeeper::Admit(Database& database, std::string_view ticket) const {
    const auto row = database.First("SELECT account FROM tickets WHERE digest = ?1 AND expires > ?2",
                                    {Digest(ticket), clock.UtcSeconds()});
    if (!row) throw Refusal(BackendError::NOT_SIGNED_IN, "Not signed in.");
    return AccountAt(database, row->Int64(0));
}

SignInResult Gatekeeper::SignIn(const requests::SignInWithDevice& request, const std::string& address) {
    return SignInByLink(DEVICE_LINK, request.deviceId, request.createAccount, request.extras, address);
}

SignInResult Gatekeeper::SignIn(const requests::SignInWithCustomId& request, const std::string& address) {
    return SignInByLink(CUSTOM_LINK, request.customId, request.createAccount, request.extras, address);
}

SignInResult Gatekeeper::SignInByLink(std::string_view kind, std::string_view identifier, bool createAccount,
                                      SignInExtras extras, const std::string& address) {
    CheckIdentifier(identifier);
    failuresByAddress.Charge(address);
    SignInResult result;
    store.Write([&](Database& database) {
        std::optional<Account> account = LinkedAccount(database, kind, identifier);
        if (!account) {
            if (!createAccount) throw Refusal(BackendError::ACCOUNT_NOT_FOUND, "There is no such account.");
            account = CreateAccount(database, tables);
            Link(database, *account, kind, identifier);
        }
        result = IssueTicket(database, *account, extras);
    });
    failuresByAddress.Refund(address);
    return result;
}

SignInResult Gatekeeper::SignIn(const requests::SignInWithEmail& request, const std::string& address) {
    const std::string emailKey = Digest(Folded(request.email));
    failuresByAddress.Charge(address);
    failuresByEmail.Charge(emailKey);

    Login login;
    store.Read([&](Database& database) { login = LoginOf(database, request.email); });
    if (!hasher.Matches(login.passwordHash, request.password)) throw WrongEmailOrPassword();

    SignInResult result;
    store.Write([&](Database& database) {
        // The password may have been reset while it was being checked.
        if (LoginOf(database, request.email).passwordHash != login.passwordHash) throw WrongEmailOrPassword();
        result = IssueTicket(database, AccountAt(database, login.account), request.extras);
    });
    failuresByAddress.Refund(address);
    failuresByEmail.Refund(emailKey);
    return result;
}

SignInResult Gatekeeper::IssueTicket(Database& database, const Account& account, SignInExtras extras) const {
    SignInResult result{account.ids.backendId, account.ids.playerTitleId, RandomHex(TICKET_BYTES)};
    database.Run("INSERT INTO tickets (account, digest, expires) VALUES (?1, ?2, ?3)",
                 {account.row, Digest(result.sessionTicket), clock.UtcSeconds() + TICKET_SECONDS});
    database.Run(R"(DELETE FROM tickets WHERE rowid IN (
                        SELECT rowid FROM tickets WHERE account = ?1 ORDER BY rowid DESC LIMIT -1 OFFSET ?2))",
                 {account.row, MAX_TICKETS});
    if (extras.withProfile)
        result.profile = {database.First("SELECT display_name FROM accounts WHERE id = ?1", {account.row})->Text(0)};
    return result;
}

void Gatekeeper::AddEmailAndPassword(const requests::AddEmailAndPassword& request, std::string_view ticket) {
    const std::string email = CheckedEmail(request.email);
    const std::string username = CheckedName(request.username, 1, MAX_USERNAME_LENGTH);
    CheckPassword(request.password);
    // Asked twice, so that a request that cannot succeed costs no hash.
    store.Read([&](Database& database) { RequireFreeToRegister(database, Admit(database, ticket), email); });
    const std::string hash = hasher.Hash(request.password);
    store.Write([&](Database& database) {
        const Account account = Admit(database, ticket);
        RequireFreeToRegister(database, account, email);
        database.Run(
            "UPDATE accounts SET username = ?2, email = ?3, email_folded = ?4, password_hash = ?5 WHERE id = ?1",
            {account.row, username, email, Folded(email), hash});
    });
}

void Gatekeeper::SendRecoveryEmail(const requests::SendRecoveryEmail& request, const std::string& address) {
    const std::string email = CheckedEmail(request.email);
    mailsByAddress.Charge(address);
    store.Write([&](Database& database) {
        const Login login = LoginOf(database, email);
        if (!login.account) return;
        const std::string code = RandomHex(RECOVERY_CODE_BYTES);
        database.Run("REPLACE INTO recovery_codes (account, digest, expires) VALUES (?1, ?2, ?3)",
                     {login.account, Digest(code), clock.UtcSeconds() + RECOVERY_SECONDS});
        if (!outbox.Put(AccountAt(database, login.account).ids.backendId, login.email, "Your KELMAR password",
                        fmt::format(RECOVERY_MAIL, code)))
            throw Refusal(BackendError::UNKNOWN, "The mail could not be written.");
    });
}

void Gatekeeper::ResetPassword(std::string_view code, std::string_view password) {
    CheckPassword(password);
    const std::string hash = hasher.Hash(password);
    Account account;
    store.Write([&](Database& database) {
        const auto row =
            database.First("DELETE FROM recovery_codes WHERE digest = ?1 AND expires > ?2 RETURNING account",
                           {Digest(Trimmed(code)), clock.UtcSeconds()});
        if (!row) throw Refusal(BackendError::NOT_FOUND, "That code is unknown, used or expired.");
        account = AccountAt(database, row->Int64(0));
        database.Run("UPDATE accounts SET password_hash = ?2 WHERE id = ?1", {account.row, hash});
        database.Run("DELETE FROM tickets WHERE account = ?1", {account.row});
    });
    outbox.Remove(account.ids.backendId);
}

} // namespace kelmar::services
