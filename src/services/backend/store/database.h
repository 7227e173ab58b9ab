#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kelmar::services {

/// The disk or the file failed, or another process held the file for too long.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Made from a literal only, so that no outside text can become part of a statement.
struct Sql {
    template <size_t SIZE>
    constexpr Sql(const char (&literal)[SIZE]) : text(literal) {}

    const char* text;
};

/// One connection to a SQLite file, for one thread at a time. Every failure is a `DatabaseError`.
class Database {
public:
    /// For `?1`, `?2` and so on.
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    /// NULL reads as 0 and as the empty text.
    class Row {
    public:
        int64_t Int64(size_t column) const { return cells.at(column).number; }
        int Int(size_t column) const { return static_cast<int>(Int64(column)); }
        const std::string& Text(size_t column) const { return cells.at(column).text; }

    private:
        friend class Database;
        struct Cell {
            int64_t number = 0;
            std::string text;
        };
        std::vector<Cell> cells;
    };

    /// Makes the file, for its owner only, when there is none.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    std::vector<Row> All(Sql sql, Parameters parameters = {});
    std::optional<Row> First(Sql sql, Parameters parameters = {});
    bool Any(Sql sql, Parameters parameters = {}) { return First(sql, parameters).has_value(); }
    /// Returns the number of rows changed.
    int Run(Sql sql, Parameters parameters = {});
    /// Any number of statements, without parameters.
    void RunScript(Sql sql);
    /// Does nothing outside a transaction.
    void RollBack() noexcept;
    /// Until this is called, closing leaves the file and its journal exactly as they were found.
    void TrustFile();

private:
    sqlite3_stmt& Prepared(Sql sql);
    void Check(int status) const;

    sqlite3* connection = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements;
};

} // namespace kelmar::services
