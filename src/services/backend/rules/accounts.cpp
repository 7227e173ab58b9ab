/*
 * Creates, finds, links, renames and deletes player accounts in the database. Lookups that must
 * succeed go through `Found`, which turns a missing row into a refusal, while `LinkedAccount`
 * returns empty so that its caller can decide. Links tie a digest of an identifier to an account
 * under a kind, and lookup, linking and unlinking must all use the same digest. Requests act on
 * `call.player`.
 */
#include "services/backend/rules/accounts.h"

#include "services/backend/backend_tables.h"
#include "services/backend/rules/counters.h"
#include "services/backend/rules/relay_token_vault.h"
#include "services/backend/rules/text_rules.h"
#include "services/backend/store/outbox.h"
#include "services/backend/store/secrets.h"

namespace kelmar::services {
namespace {

constexpr size_t ID_BYTES = 8;
constexpr size_t MIN_DISPLAY_NAME_LENGTH = 4;
constexpr size_t MAX_DISPLAY_NAME_LENGTH = 25;
/// One for each device that remembers the account; beyond this the oldest goes.
constexpr int MAX_LINKS_OF_A_KIND = 32;

/// From a row that begins with the three ids.
Account Found(const std::optional<Database::Row>& row) {
    // The columns are read by position, so a query passed here must select id, backend_id and
    // title_id in that order.
    if (!row) throw Refusal(BackendError::ACCOUNT_NOT_FOUND, "There is no such player.");
    return {row->Int64(0), {row->Text(1), row->Text(2)}};
}

// Searches by the folded form, which `SetDisplayName` stores with the same `Folded`; names that
// fold alike therefore count as one name.
std::optional<Database::Row> RowByDisplayName(Database& database, std::string_view name) {
    return database.First("SELECT id, backend_id, title_id FROM accounts WHERE display_name_folded = ?1",
                          {Folded(name)});
}

void Unlink(const Call& call, std::string_view kind, std::string_view identifier) {
    // The account is part of the condition, so a player can remove only their own links; an
    // identifier held by someone else is refused like an unknown one.
    const int removed = call.database.Run("DELETE FROM links WHERE account = ?1 AND kind = ?2 AND digest = ?3",
                                          {call.player.row, kind, Digest(identifier)});
    if (removed == 0) throw Refusal(BackendError::NOT_FOUND, "This account is not linked to that identifier.");
}

} // namespace

Account CreateAccount(Database& database, const BackendTables& tables) {
    const Account account = Found(
        database.First("INSERT INTO accounts (backend_id, title_id) VALUES (?1, ?2) RETURNING id, backend_id, title_id",
                       {RandomHex(ID_BYTES), RandomHex(ID_BYTES)}));
    const Counters balances = Counters::Balances(database, account.row);
    // A new account's counters start at 0, so adding the kit's amounts sets them.
    balances.Add(COINS, tables.startingKit.coins);
    balances.Add(POINTS, tables.startingKit.points);
    for (const auto& [id, amount] : tables.startingKit.stash) Counters::Stash(database, account.row).Add(id, amount);
    return account;
}

Account AccountAt(Database& database, int64_t row) {
    return Found(database.First("SELECT id, backend_id, title_id FROM accounts WHERE id = ?1", {row}));
}

Account AccountByBackendId(Database& database, std::string_view backendId) {
    return Found(database.First("SELECT id, backend_id, title_id FROM accounts WHERE backend_id = ?1", {backendId}));
}

Account AccountByTitleId(Database& database, std::string_view playerTitleId) {
    return Found(database.First("SELECT id, backend_id, title_id FROM accounts WHERE title_id = ?1", {playerTitleId}));
}

std::optional<Account> LinkedAccount(Database& database, std::string_view kind, std::string_view identifier) {
    // The kind is matched too, so the same text stored as a device link is not found as a custom
    // one.
    const auto link =
        database.First("SELECT account FROM links WHERE kind = ?1 AND digest = ?2", {kind, Digest(identifier)});
    if (!link) return std::nullopt;
    return AccountAt(database, link->Int64(0));
}

void Link(Database& database, const Account& account, std::string_view kind, std::string_view identifier) {
    // Where a unique key conflicts, SQLite's REPLACE deletes the old row and inserts a new one.
    // Its new rowid makes a relinked identifier count as recent in the trim below.
    database.Run("REPLACE INTO links (account, kind, digest) VALUES (?1, ?2, ?3)",
                 {account.row, kind, Digest(identifier)});
    // Keeps the newest 32 links of this kind: with 33, the offset skips 32 and the oldest is
    // deleted. `LIMIT -1` means no limit in SQLite, which accepts an OFFSET only after a LIMIT.
    database.Run(R"(DELETE FROM links WHERE rowid IN (
                        SELECT rowid FROM links WHERE account = ?1 AND kind = ?2
                        ORDER BY rowid DESC LIMIT -1 OFFSET ?3))",
                 {account.row, kind, MAX_LINKS_OF_A_KIND});
}

AccountInfo GetAccountInfo(const Call& call, const requests::GetAccountInfo& request) {
    const Account account =
        request.displayName ? Found(RowByDisplayName(call.database, *request.displayName)) : call.player;
    const auto row =
        call.database.First("SELECT display_name, email, contact_email FROM accounts WHERE id = ?1", {account.row});
    AccountInfo info{account.ids.backendId, account.ids.playerTitleId, row->Text(0)};
    // Mail addresses are filled in only for the player's own account, also when they look
    // themselves up by name. For anyone else the two fields keep their defaults.
    if (account.row == call.player.row) {
        info.email = row->Text(1);
        info.contactEmail = row->Text(2);
    }
    return info;
}

std::string SetDisplayName(const Call& call, const requests::SetDisplayName& request) {
    std::string name = CheckedName(request.displayName, MIN_DISPLAY_NAME_LENGTH, MAX_DISPLAY_NAME_LENGTH);
    const auto bearer = RowByDisplayName(call.database, name);
    // The player's own row is no conflict, so they can change to another spelling that folds to
    // the same text.
    if (bearer && bearer->Int64(0) != call.player.row)
        throw Refusal(BackendError::DISPLAY_NAME_IN_USE, "Another player has that name.");
    // Both columns must change together: searches use the folded one, while players are shown the
    // other.
    call.database.Run("UPDATE accounts SET display_name = ?2, display_name_folded = ?3 WHERE id = ?1",
                      {call.player.row, name, Folded(name)});
    return name;
}

void SetContactEmail(const Call& call, const requests::SetContactEmail& request) {
    call.database.Run("UPDATE accounts SET contact_email = ?2 WHERE id = ?1",
                      {call.player.row, CheckedEmail(request.email)});
}

void LinkCustomId(const Call& call, const requests::LinkCustomId& request) {
    CheckIdentifier(request.customId);
    const std::optional<Account> holder = LinkedAccount(call.database, CUSTOM_LINK, request.customId);
    // Another account's identifier is taken over only with `force`. Linking one's own again passes
    // and renews its place among the newest links.
    if (holder && holder->row != call.player.row && !request.force)
        throw Refusal(BackendError::NOT_ALLOWED, "That identifier is linked to another account.");
    Link(call.database, call.player, CUSTOM_LINK, request.customId);
}

void UnlinkCustomId(const Call& call, const requests::UnlinkCustomId& request) {
    Unlink(call, CUSTOM_LINK, request.customId);
}

void UnlinkDevice(const Call& call, const requests::UnlinkDevice& request) {
    Unlink(call, DEVICE_LINK, request.deviceId);
}

std::string GetRelayToken(const Call& call, const requests::GetRelayToken&) {
    return call.relayTokens.Issue(call.player.ids);
}

void DeleteAccount(const Call& call) {
    call.database.Run("DELETE FROM accounts WHERE id = ?1", {call.player.row});
    // `call.player` is a copy held by the call, so its ids are still there to find the mail and
    // the tokens after the row is gone.
    call.outbox.Remove(call.player.ids.backendId);
    call.relayTokens.Revoke(call.player.ids);
}

} // namespace kelmar::services
