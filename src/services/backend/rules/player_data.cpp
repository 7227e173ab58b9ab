/*
 * Answers read-only questions about one player: stash, level, possessions, prices and statistics.
 * The backend tables and `STATISTICS` decide which ids the lists contain, and the player's
 * database row supplies the numbers, so a counter whose id no table names does not show up in
 * them. The handlers issue no writes of their own.
 */
#include "services/backend/rules/player_data.h"

#include <algorithm>

#include "services/backend/backend_tables.h"
#include "services/backend/rules/counters.h"

namespace kelmar::services {
namespace {

constexpr int EXPERIENCE_PER_LEVEL = 4000;
constexpr int MAX_LEVEL = 100;

} // namespace

std::string StashText(const Call& call) {
    const Counters stash = Counters::Stash(call.database, call.player.row);
    Json::Members counts;
    for (const BackendTables::MarketRow& item : call.tables.market) counts.emplace_back(item.id, stash.Get(item.id));
    return Json(std::move(counts)).Text();
}

int LevelOf(const Call& call) {
    const int experience = Counters::Statistics(call.database, call.player.row).Get(EXPERIENCE);
    // Integer division drops the unfinished part of a level: 3999 experience gives 1 + 0 = level
    // 1, 4000 gives level 2, and from 396000 on the result stays at 100.
    return std::min(1 + experience / EXPERIENCE_PER_LEVEL, MAX_LEVEL);
}

bool Owns(const Call& call, const std::string& itemId) {
    // A variant owned from the start needs no row in `bought_items`, and the short circuit spares
    // it the query. An id outside the catalogue still counts as owned when it was bought.
    const auto row = call.tables.catalogue.find(itemId);
    return (row != call.tables.catalogue.end() && row->second.owned) ||
           call.database.Any("SELECT 1 FROM bought_items WHERE account = ?1 AND item = ?2", {call.player.row, itemId});
}

UserData GetUserData(const Call& call, const requests::GetUserData&) {
    return {{"ShelterStash", StashText(call)}};
}

Possessions GetInventory(const Call& call, const requests::GetInventory&) {
    Possessions possessions;
    for (const char* currency : {COINS, POINTS})
        possessions.balances[currency] = Counters::Balances(call.database, call.player.row).Get(currency);
    for (const auto& [id, row] : call.tables.catalogue)
        if (Owns(call, id)) possessions.items.push_back({id});
    return possessions;
}

std::vector<CatalogItem> GetCatalog(const Call& call, const requests::GetCatalog&) {
    std::vector<CatalogItem> catalog;
    for (const auto& [id, row] : call.tables.catalogue) {
        CatalogItem& item = catalog.emplace_back(CatalogItem{id});
        // A missing price leaves its currency out of the map instead of listing the item for 0.
        if (row.KC) item.VirtualCurrencyPrices[COINS] = *row.KC;
        if (row.KP) item.VirtualCurrencyPrices[POINTS] = *row.KP;
    }
    return catalog;
}

StatisticValues GetStatistics(const Call& call, const requests::GetStatistics&) {
    const Counters statistics = Counters::Statistics(call.database, call.player.row);
    StatisticValues values;
    for (const Statistic& each : STATISTICS) values[each.name] = statistics.Get(each.name);
    return values;
}

} // namespace kelmar::services
