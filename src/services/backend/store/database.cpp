/*
 * Wraps one SQLite connection: each statement is compiled once, cached, and run with bound
 * parameters, and its rows are copied out. `First`, `Any` and `Run` go through `All`, which steps
 * to the end and resets the statement, so none stays open between calls.
 */
#include "services/backend/store/database.h"

#include <memory>

#include <sqlite3.h>
#include <sys/stat.h>

namespace kelmar::services {
namespace {

/// How long to wait for another process that is writing.
constexpr int BUSY_MILLISECONDS = 4000;

int Bind(sqlite3_stmt& statement, int index, int64_t number) {
    return sqlite3_bind_int64(&statement, index, number);
}

int Bind(sqlite3_stmt& statement, int index, std::string_view text) {
    // A null pointer would bind NULL.
    const char* bytes = text.empty() ? "" : text.data();
    // `SQLITE_STATIC` makes SQLite read the caller's bytes without copying them, so they must live
    // until the statement has been stepped through.
    return sqlite3_bind_text64(&statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

Database::Database(const std::filesystem::path& file) {
    // SQLite would make the file readable by everyone. Its journals take over this mode.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (status != SQLITE_OK) {
        // A failed open can still leave a connection to close, and no destructor runs after a
        // constructor throws. `sqlite3_errstr` needs only the status, so it works after the close.
        sqlite3_close(connection);
        throw DatabaseError(sqlite3_errstr(status));
    }
    sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Database::~Database() {
    // Statements go first, because `sqlite3_close` refuses to close a connection that still has
    // any.
    for (const auto& [text, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(connection);
}

void Database::TrustFile() {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

std::vector<Database::Row> Database::All(Sql sql, Parameters parameters) {
    sqlite3_stmt& statement = Prepared(sql);
    // The reset also runs when a check throws. A statement left halfway could not be bound again
    // and would keep its read transaction open.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtExit(&statement, &sqlite3_reset);
    int index = 0;
    for (const auto& parameter : parameters)
        Check(std::visit([&](auto value) { return Bind(statement, ++index, value); }, parameter));

    std::vector<Row> rows;
    for (int status = sqlite3_step(&statement); status != SQLITE_DONE; status = sqlite3_step(&statement)) {
        // `SQLITE_DONE` ended the loop, so whatever is not a row here is a failure, and `Check`
        // throws.
        if (status != SQLITE_ROW) Check(status);
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(&statement); ++column) {
            Row::Cell& cell = row.cells.emplace_back();
            if (sqlite3_column_type(&statement, column) == SQLITE_TEXT) {
                // The text is fetched before its size, since fetching may convert the value.
                // Assigning by size keeps zero bytes inside the text.
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(&statement, column));
                cell.text.assign(bytes, sqlite3_column_bytes(&statement, column));
            } else {
                cell.number = sqlite3_column_int64(&statement, column);
            }
        }
    }
    return rows;
}

std::optional<Database::Row> Database::First(Sql sql, Parameters parameters) {
    std::vector<Row> rows = All(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int Database::Run(Sql sql, Parameters parameters) {
    All(sql, parameters);
    // SQLite counts the latest INSERT, UPDATE or DELETE, so after other statements, such as BEGIN,
    // this number is an older one.
    return sqlite3_changes(connection);
}

void Database::RunScript(Sql sql) {
    Check(sqlite3_exec(connection, sql.text, nullptr, nullptr, nullptr));
}

void Database::RollBack() noexcept {
    // After some errors, a full disk for one, SQLite may have rolled back by itself; autocommit is
    // then on again and a ROLLBACK would fail.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt& Database::Prepared(Sql sql) {
    // The key is the literal's address, not its text, so equal texts at two addresses are merely
    // compiled twice. After a failed compilation the slot stays null, and the next call tries
    // again.
    sqlite3_stmt*& statement = statements[sql.text];
    if (!statement) Check(sqlite3_prepare_v3(connection, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return *statement;
}

void Database::Check(int status) const {
    // The message belongs to the connection's most recent call, so a status must be checked before
    // anything else uses the connection.
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection));
}

} // namespace kelmar::services
