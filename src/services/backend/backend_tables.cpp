/*
 * Reads the backend's four JSON tables and throws at the first value that breaks a rule, so a
 * caller gets either a checked set or none. The market is read first of those that others refer
 * to, because rewards and the starting kit look their items up in it. The lookups at the end work
 * on the finished tables.
 */
#include "services/backend/backend_tables.h"

#include <algorithm>

#include "platform/core/tables.h"

namespace kelmar::services {
namespace {

constexpr std::string_view LIVE_DATA = "backend/live_data.json";
constexpr std::string_view MARKET = "backend/market.json";
constexpr std::string_view CATALOGUE = "backend/catalogue.json";
constexpr std::string_view STARTING_KIT = "backend/starting_kit.json";

std::string RewardKey(int number) {
    return fmt::format("Reward{}", number);
}

void Require(bool holds, std::string_view file, std::string_view field, std::string_view problem) {
    if (!holds) throw Tables::Wrong(file, fmt::format("{}: {}", field, problem));
}

std::vector<BackendTables::MarketRow> ReadMarket(const Tables& tables) {
    using MarketRow = BackendTables::MarketRow;
    const auto rows = tables.Read<std::map<std::string, MarketRow>>(MARKET);
    // The map has lost the file's order.
    const Json inOrder = tables.ReadJson(MARKET);
    std::vector<MarketRow> market;
    // Walks the file's own order and fetches each parsed row by its key; the id is set here
    // because it is the key, not a field of the row.
    for (const auto& member : *inOrder.AsObject()) {
        MarketRow& row = market.emplace_back(rows.at(member.first));
        row.id = member.first;
        // Must come before the sign check: the marker is itself negative (-1000) and would fail
        // it. The prices of such a row go unchecked.
        if (row.unlockLevel == MarketRow::NOT_FOR_SALE) continue;
        Require(row.unlockLevel >= 0, MARKET, row.id, "the unlock level is negative");
        // Buying at 10 and selling at 10 passes; selling at 11 would let a player gain a coin on
        // each round trip.
        Require(row.buy > 0 && row.buy >= row.sell, MARKET, row.id, "it is free, or sells for more than it costs");
    }
    return market;
}

void CheckRewards(const BackendTables& tables) {
    const auto find = [&](int number) -> const BackendTables::Reward& {
        const std::string key = RewardKey(number);
        // Comes before `RewardNumber`, whose `at` would otherwise throw a bare `std::out_of_range`
        // that names neither file nor key.
        Require(tables.liveData.rewards.contains(key), LIVE_DATA, key, "missing");
        const BackendTables::Reward& reward = tables.RewardNumber(number);
        Require(reward.reward == COINS || tables.FindInMarket(reward.reward), LIVE_DATA, key, "no such item");
        Require(reward.quantity > 0, LIVE_DATA, key, "the quantity must be above 0");
        return reward;
    };
    for (int day = 1; day <= BackendTables::REWARD_DAYS; ++day) find(day);
    Require(find(BackendTables::COIN_ADVERT_REWARD).reward == COINS, LIVE_DATA, "Reward100", "must be coins");
    Require(find(BackendTables::FUEL_ADVERT_REWARD).reward != COINS, LIVE_DATA, "Reward101", "must be an item");
}

} // namespace

BackendTables BackendTables::Read(const Tables& tables) {
    BackendTables read{
        .liveData = tables.Read<LiveData>(LIVE_DATA),
        .market = ReadMarket(tables),
        .catalogue = tables.Read<std::map<std::string, CatalogueRow>>(CATALOGUE),
        .startingKit = tables.Read<StartingKit>(STARTING_KIT),
    };
    CheckRewards(read);
    // An absent price counts as 0, so a row with only `KP` passes, as does a price of 0.
    for (const auto& [id, row] : read.catalogue)
        Require(row.KC.value_or(0) >= 0 && row.KP.value_or(0) >= 0, CATALOGUE, id, "the price is negative");
    for (const auto& [id, amount] : read.startingKit.stash)
        Require(read.FindInMarket(id) && amount > 0, STARTING_KIT, id, "no such item, or none of it");
    Require(read.startingKit.coins >= 0 && read.startingKit.points >= 0, STARTING_KIT, "coins, points", "negative");
    return read;
}

const BackendTables::MarketRow* BackendTables::FindInMarket(std::string_view id) const {
    // The pointer leads into `market`, so it holds only while that vector is neither changed nor
    // destroyed.
    const auto found = std::find_if(market.begin(), market.end(), [&](const MarketRow& row) { return row.id == id; });
    return found == market.end() ? nullptr : &*found;
}

const BackendTables::Reward& BackendTables::RewardNumber(int number) const {
    return liveData.rewards.at(RewardKey(number));
}

} // namespace kelmar::services
