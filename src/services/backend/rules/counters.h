#pragma once

#include <limits>

#include "services/backend/store/database.h"

namespace kelmar::services {

/// One kind of an account's named numbers. Each is 0 until it is set, and stays between 0 and `MAX`.
class Counters {
public:
    static constexpr int MAX = std::numeric_limits<int>::max();

    static Counters Stash(Database& database, int64_t account) { return {database, account, "stash"}; }
    static Counters Balances(Database& database, int64_t account) { return {database, account, "balance"}; }
    static Counters Statistics(Database& database, int64_t account) { return {database, account, "statistic"}; }

    int Get(std::string_view name) const;
    bool HasRoomFor(std::string_view name, int64_t amount) const { return amount <= MAX - Get(name); }
    /// Stops at both ends, and returns by how much the number changed.
    int Add(std::string_view name, int64_t amount) const;
    /// Keeps the larger.
    void RaiseTo(std::string_view name, int value) const;

private:
    Counters(Database& database, int64_t account, std::string_view kind)
        : database(database), account(account), kind(kind) {}

    Database& database;
    int64_t account;
    std::string_view kind;
};

} // namespace kelmar::services
