/*
 * Signs players in, issues and checks their tickets, and manages e-mail logins and password
 * recovery. Each sign-in charges an attempt allowance first and refunds it only after a ticket is
 * issued, so failures are what use it up. IssueTicket is the common end of all sign-ins; later
 * requests bring the ticket back to Admit, which turns it into an account. Tickets, recovery codes
 * and addresses are stored as digests, so each lookup must digest its input in the same way. Work
 * that spans a password hash reads the database before it and checks again in the write after it.
 */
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

// Five minutes, shared by all three attempt limits.
constexpr double LIMIT_SECONDS = 300;
constexpr int FAILURES_BY_ADDRESS = 30;
/// For the strangers of an account together, and for each place that its owner signs in from.
constexpr int FAILURES_BY_ACCOUNT = 10;
// Charged for every well-formed request and never refunded, whether or not an account has the
// address.
constexpr int MAILS_BY_ADDRESS = 5;
/// A place from which an account signed in within this time is its owner's.
constexpr int64_t PLACE_SECONDS = 30 * 24 * 3600;
constexpr int MAX_PLACES = 8;

constexpr size_t MAX_USERNAME_LENGTH = 64;
constexpr size_t RECOVERY_CODE_BYTES = 12;
constexpr int64_t RECOVERY_SECONDS = 3600;

// The text goes through fmt, so the one pair of braces takes the code and any other brace would
// have to be doubled. "Within an hour" must agree with RECOVERY_SECONDS.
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
    // The folded form is what is searched for, while `email` comes back in the spelling it was
    // registered with; recovery mail goes to that one.
    const auto row =
        database.First("SELECT id, email, password_hash FROM accounts WHERE email_folded = ?1", {Folded(email)});
    return row ? Login{row->Int64(0), row->Text(1), row->Text(2)} : Login{};
}

// An unknown login has account 0 and therefore no places, so whoever tries it is treated as a
// stranger.
bool IsPlaceOf(Database& database, const Login& login, std::string_view address, int64_t now) {
    return login.account &&
           database.Any("SELECT 1 FROM sign_in_places WHERE account = ?1 AND digest = ?2 AND seen > ?3",
                        {login.account, Digest(address), now - PLACE_SECONDS});
}

void NotePlace(Database& database, const Account& account, std::string_view address, int64_t now) {
    database.Run("REPLACE INTO sign_in_places (account, digest, seen) VALUES (?1, ?2, ?3)",
                 {account.row, Digest(address), now});
    // Keeps the places seen most recently: a ninth pushes out the one seen longest ago, whose next
    // attempt then counts as a stranger's.
    database.Run(R"(DELETE FROM sign_in_places WHERE account = ?1 AND digest NOT IN (
                        SELECT digest FROM sign_in_places WHERE account = ?1 ORDER BY seen DESC LIMIT ?2))",
                 {account.row, MAX_PLACES});
}

// One refusal for both mistakes, so the answer itself does not say which was made.
Refusal WrongEmailOrPassword() {
    return {BackendError::INVALID_EMAIL_OR_PASSWORD, "The e-mail address or the password is wrong."};
}

// The order matters: once the first check has passed, the caller's account has no address, so an
// account found by the second is surely another one.
void RequireFreeToRegister(Database& database, const Account& account, std::string_view email) {
    if (database.Any("SELECT 1 FROM accounts WHERE id = ?1 AND email IS NOT NULL", {account.row}))
        throw Refusal(BackendError::EMAIL_IN_USE, "This account has an e-mail address already.");
    if (LoginOf(database, email).account)
        throw Refusal(BackendError::EMAIL_IN_USE, "Another account has that e-mail address.");
}

} // namespace

// The store, tables, outbox and clock are held by reference and must outlive this object; the
// hasher is held by value.
Gatekeeper::Gatekeeper(Store& store, const BackendTables& tables, const Outbox& outbox, const Clock& clock,
                       PasswordHasher hasher)
    : store(store),
      tables(tables),
      outbox(outbox),
      clock(clock),
      hasher(hasher),
      failuresByAddress(clock, FAILURES_BY_ADDRESS, LIMIT_SECONDS),
      failuresByAccount(clock, FAILURES_BY_ACCOUNT, LIMIT_SECONDS),
      mailsByAddress(clock, MAILS_BY_ADDRESS, LIMIT_SECONDS) {}

// Works in the caller's transaction, so the account it returns belongs to the same view of the
// data as the work that follows. Admitting does not extend a ticket: it ends at the time set when
// it was issued.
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
    // Whatever is thrown from here to the refund leaves the charge standing, so asking for
    // accounts that do not exist uses up the allowance of the address.
    failuresByAddress.Charge(address);
    SignInResult result;
    store.Write([&](Database& database) {
        std::optional<Account> account = LinkedAccount(database, kind, identifier);
        // ResetPassword turns custom links into ended ones. This must come before the branch that
        // creates accounts, or a device that still remembers the old identifier would be given a
        // new, empty account instead of being asked for the password.
        if (!account && kind == CUSTOM_LINK && LinkedAccount(database, ENDED_CUSTOM_LINK, identifier))
            throw Refusal(BackendError::INVALID_PASSWORD,
                          "The account's password was reset; sign in with the new one.");
        if (!account) {
            if (!createAccount) throw Refusal(BackendError::ACCOUNT_NOT_FOUND, "There is no such account.");
            account = CreateAccount(database, tables);
            Link(database, *account, kind, identifier);
        }
        result = IssueTicket(database, *account, extras, address);
    });
    failuresByAddress.Refund(address);
    return result;
}

SignInResult Gatekeeper::SignIn(const requests::SignInWithEmail& request, const std::string& address) {
    failuresByAddress.Charge(address);
    Login login;
    bool isOwnersPlace = false;
    store.Read([&](Database& database) {
        login = LoginOf(database, request.email);
        isOwnersPlace = IsPlaceOf(database, login, address, clock.UtcSeconds());
    });
    // Strangers share one allowance for the account, so that guessing from many places is no faster, and they cannot
    // use up the allowance of a place from which its owner has signed in.
    const std::string accountKey = Digest(Folded(request.email)) + (isOwnersPlace ? " at " + Digest(address) : "");
    // Charged before the hash is checked, so an attempt over the limit costs no hashing.
    failuresByAccount.Charge(accountKey);
    if (!hasher.Matches(login.passwordHash, request.password)) throw WrongEmailOrPassword();

    SignInResult result;
    store.Write([&](Database& database) {
        // The password may have been reset while it was being checked.
        if (LoginOf(database, request.email).passwordHash != login.passwordHash) throw WrongEmailOrPassword();
        result = IssueTicket(database, AccountAt(database, login.account), request.extras, address);
    });
    // Both refunds wait until the ticket is stored. A wrong password, or one changed in the
    // meantime, leaves both charges in place.
    failuresByAddress.Refund(address);
    failuresByAccount.Refund(accountKey);
    return result;
}

SignInResult Gatekeeper::IssueTicket(Database& database, const Account& account, SignInExtras extras,
                                     const std::string& address) const {
    NotePlace(database, account, address, clock.UtcSeconds());
    // The ticket itself exists only in this result. The table receives its digest, so a lost
    // ticket cannot be read back and the player has to sign in again.
    SignInResult result{account.ids.backendId, account.ids.playerTitleId, RandomHex(TICKET_BYTES)};
    database.Run("INSERT INTO tickets (account, digest, expires) VALUES (?1, ?2, ?3)",
                 {account.row, Digest(result.sessionTicket), clock.UtcSeconds() + TICKET_SECONDS});
    // LIMIT -1 means no limit in SQLite, so the inner query skips the newest 8 tickets and returns
    // all older ones. The ninth sign-in thus ends the first. Expired tickets count among the 8
    // until they are pushed out.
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
    // Hashing takes time, during which the ticket may expire or someone else may register the
    // address, so the ticket and the address are both checked again in the transaction that stores
    // them.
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
        // Returns without an error, so the caller does not learn that no account has the address.
        if (!login.account) return;
        const std::string code = RandomHex(RECOVERY_CODE_BYTES);
        database.Run("REPLACE INTO recovery_codes (account, digest, expires) VALUES (?1, ?2, ?3)",
                     {login.account, Digest(code), clock.UtcSeconds() + RECOVERY_SECONDS});
        // Filed under the account's backend id, by which ResetPassword later removes it. The
        // refusal is thrown inside the write, so that no code is kept that was never mailed.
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
        // Finding the code and using it up are one statement, so two requests with the same code
        // cannot both succeed. Trimming allows for blanks picked up when the code was copied.
        const auto row =
            database.First("DELETE FROM recovery_codes WHERE digest = ?1 AND expires > ?2 RETURNING account",
                           {Digest(Trimmed(code)), clock.UtcSeconds()});
        if (!row) throw Refusal(BackendError::NOT_FOUND, "That code is unknown, used or expired.");
        account = AccountAt(database, row->Int64(0));
        database.Run("UPDATE accounts SET password_hash = ?2 WHERE id = ?1", {account.row, hash});
        // Otherwise a ticket issued under the old password would go on admitting its holder for up
        // to seven days.
        database.Run("DELETE FROM tickets WHERE account = ?1", {account.row});
        // Every device that remembers the account must be given the new password.
        database.Run("UPDATE OR REPLACE links SET kind = ?3 WHERE account = ?1 AND kind = ?2",
                     {account.row, CUSTOM_LINK, ENDED_CUSTOM_LINK});
    });
    // Done after the write, so the mail stays if the code is refused. `account` is declared
    // outside the lambda for this.
    outbox.Remove(account.ids.backendId);
}

} // namespace kelmar::services
