/*
 * Reads and changes named numbers in the `counters` table, where a missing row means 0; every
 * write goes through `Add`, which keeps the range.
 */
#include "services/backend/rules/counters.h"

#include <algorithm>

namespace kelmar::services {

int Counters::Get(std::string_view name) const {
    const auto row = database.First("SELECT value FROM counters WHERE account = ?1 AND kind = ?2 AND name = ?3",
                                    {account, kind, name});
    return row ? row->Int(0) : 0;
}

int Counters::Add(std::string_view name, int64_t amount) const {
    const int before = Get(name);
    // Adds in 64 bits, so the sum can pass `MAX` before it is clamped. From 5, adding -8 stores 0
    // and returns -5.
    const int after = static_cast<int>(std::clamp<int64_t>(before + amount, 0, MAX));
    if (after != before)
        database.Run("REPLACE INTO counters (account, kind, name, value) VALUES (?1, ?2, ?3, ?4)",
                     {account, kind, name, after});
    return after - before;
}

void Counters::RaiseTo(std::string_view name, int value) const {
    if (const int now = Get(name); value > now) Add(name, value - now);
}

} // namespace kelmar::services
