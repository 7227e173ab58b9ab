/*
 * Opens the SQLite file, brings its schema up to date and runs callers' work as transactions on
 * one shared connection. The constructor inspects an existing file before it changes the journal
 * mode or any table. `Read` and `Write` both end in `Transact`, which holds a non-recursive mutex
 * from BEGIN to COMMIT, so work must not call back into the same store.
 */
#include "services/backend/store/store.h"

#include <chrono>
#include <iterator>
#include <thread>

#include "platform/core/fatal_error.h"

namespace kelmar::services {
namespace {

// A new version raises this by one and appends a script to `UPGRADES` that sets `user_version` to
// match; `SCHEMA` stays at version 1.
constexpr int SCHEMA_VERSION = 2;

// The first version, which `UPGRADES` bring up to date. Everything of a player's hangs on its row in `accounts`, and
// goes with it. Secrets are kept as digests. Lists keep the order of their rowids.
constexpr Sql SCHEMA = R"(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    backend_id TEXT NOT NULL UNIQUE,
    title_id TEXT NOT NULL UNIQUE,
    display_name TEXT,
    display_name_folded TEXT UNIQUE,
    username TEXT,
    email TEXT,
    email_folded TEXT UNIQUE,
    password_hash TEXT,
    contact_email TEXT,
    reward_day INTEGER NOT NULL DEFAULT 0,
    rewarded_on INTEGER NOT NULL DEFAULT 0,
    coin_adverts INTEGER NOT NULL DEFAULT 0
) STRICT;

CREATE TABLE links (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    kind TEXT NOT NULL,
    digest TEXT NOT NULL,
    UNIQUE (kind, digest)
) STRICT;
CREATE INDEX links_by_account ON links (account);

CREATE TABLE tickets (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    digest TEXT NOT NULL UNIQUE,
    expires INTEGER NOT NULL
) STRICT;
CREATE INDEX tickets_by_account ON tickets (account);

CREATE TABLE recovery_codes (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    digest TEXT NOT NULL UNIQUE,
    expires INTEGER NOT NULL
) STRICT;

CREATE TABLE counters (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    kind TEXT NOT NULL,
    name TEXT NOT NULL,
    value INTEGER NOT NULL CHECK (value BETWEEN 0 AND 2147483647),
    PRIMARY KEY (account, kind, name)
) STRICT, WITHOUT ROWID;

CREATE TABLE bought_items (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    item TEXT NOT NULL,
    PRIMARY KEY (account, item)
) STRICT, WITHOUT ROWID;

CREATE TABLE friends (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    friend INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    tag TEXT NOT NULL,
    UNIQUE (account, friend)
) STRICT;
CREATE INDEX friends_by_friend ON friends (friend);

CREATE TABLE player_groups (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    leader INTEGER NOT NULL UNIQUE REFERENCES accounts ON DELETE CASCADE
) STRICT;

CREATE TABLE members (
    group_id TEXT NOT NULL REFERENCES player_groups ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (group_id, account)
) STRICT;
CREATE INDEX members_by_account ON members (account);

CREATE TABLE invitations (
    group_id TEXT NOT NULL REFERENCES player_groups ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (group_id, account)
) STRICT;
CREATE INDEX invitations_by_account ON invitations (account);

PRAGMA user_version = 1;
)";

/// What each version adds to the one before, from version 1 on.
constexpr Sql UPGRADES[] = {
    R"(
CREATE TABLE sign_in_places (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    digest TEXT NOT NULL,
    seen INTEGER NOT NULL,
    PRIMARY KEY (account, digest)
) STRICT, WITHOUT ROWID;
PRAGMA user_version = 2;
)",
};
// The step up from version v sits at index v - 1, so version 2 needs exactly one script,
// `UPGRADES[0]`.
static_assert(std::size(UPGRADES) == SCHEMA_VERSION - 1);

/// 0 for a new file.
int VersionOf(Database& database) {
    return database.First("PRAGMA user_version")->Int(0);
}

void RequireSound(Database& database) {
    // The argument stops the check at the first problem. A sound file gives a single row, "ok".
    if (database.First("PRAGMA quick_check(1)")->Text(0) != "ok") throw DatabaseError("it is damaged");
    const int version = VersionOf(database);
    if (version > SCHEMA_VERSION) throw DatabaseError("a newer version of the game wrote it");
    // A new file and one that never set `user_version` both read as 0; only the new one has an
    // empty schema.
    if (version == 0 && database.Any("SELECT 1 FROM sqlite_schema"))
        throw DatabaseError("it holds another program's data");
}

/// Two processes that make this change at once refuse each other instead of waiting, so it is tried again.
void UseWriteAheadLog(Database& database) {
    constexpr int TRIES = 100;
    for (int attempt = 1;; ++attempt) {
        try {
            return database.RunScript("PRAGMA journal_mode = WAL");
        } catch (const DatabaseError&) {
            // 100 tries have 99 pauses of 10 ms between them, about a second on top of any waiting
            // inside SQLite. The last failure goes to the caller.
            if (attempt == TRIES) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

} // namespace

Store::Store(const std::filesystem::path& file, bool waitForDisk) {
    try {
        database = std::make_unique<Database>(file);
        // The two literals differ in length, so without the explicit `Sql` they would both decay
        // to pointers, which `Sql` does not accept.
        database->RunScript(waitForDisk ? Sql("PRAGMA synchronous = FULL") : Sql("PRAGMA synchronous = OFF"));
        // One read transaction, so that all the checks see the same state. If they throw, the
        // connection closes before `TrustFile`, and thus without a checkpoint.
        Read(RequireSound);
        database->TrustFile();
        UseWriteAheadLog(*database);
        // SQLite ignores a change of `foreign_keys` inside a transaction, so this comes before
        // `Write`. The setting belongs to the connection, and without it the ON DELETE CASCADE
        // clauses would do nothing.
        database->RunScript("PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON");
        Write([](Database& opened) {
            // The version is read again under the write lock, since another process may have made
            // or upgraded the schema after the check. A new file goes from 0 to 1 by `SCHEMA` and
            // from 1 to 2 by `UPGRADES[0]`; if a step fails, tables and `user_version` roll back
            // together.
            if (VersionOf(opened) == 0) opened.RunScript(SCHEMA);
            for (int version = VersionOf(opened); version < SCHEMA_VERSION; ++version)
                opened.RunScript(UPGRADES[version - 1]);
        });
    } catch (const DatabaseError& error) {
        throw FatalError("cannot use the database {}: {}", file.string(), error.what());
    }
}

void Store::Read(const Work& work) {
    Transact("BEGIN", work);
}

void Store::Write(const Work& work) {
    try {
        // Takes the write lock at the start, where the busy timeout applies. A transaction that
        // began by reading could fail at once on its first write if another process had written in
        // between.
        Transact("BEGIN IMMEDIATE", work);
    } catch (const NotWritten&) {
        // Caught ahead of its base class, so that it is not wrapped a second time.
        throw;
    } catch (const DatabaseError& error) {
        throw NotWritten(error.what());
    }
}

void Store::Transact(Sql begin, const Work& work) {
    const std::lock_guard lock(mutex);
    try {
        database->Run(begin);
        work(*database);
        database->Run("COMMIT");
    } catch (...) {
        // Also covers a COMMIT that fails and leaves the transaction open, which would make the
        // next BEGIN fail. If BEGIN itself failed, there is nothing to roll back.
        database->RollBack();
        throw;
    }
}

} // namespace kelmar::services
