/*
 * Carries out the economy and account functions that the game calls by name. CallFunction looks
 * the name up in FUNCTIONS and hands the chosen function the call and its JSON parameter. The
 * function reads the parameter through TextOf, AmountOf or RecordOf, which throw a Refusal for bad
 * input, then changes counters and account rows in the call's database. It answers through Result,
 * which adds the outcome code. An expected failure, such as too few coins, comes back as an
 * Outcome, while a malformed request is thrown. Nothing is kept here between calls, and the code
 * here opens no transaction of its own.
 */
#include "services/backend/rules/functions.h"

#include <algorithm>

#include <fmt/format.h>

#include "services/backend/backend_tables.h"
#include "services/backend/rules/accounts.h"
#include "services/backend/rules/counters.h"
#include "services/backend/rules/friends.h"
#include "services/backend/rules/player_data.h"

namespace kelmar::services {
namespace {

using MarketRow = BackendTables::MarketRow;

// Whole division by this gives a day number that changes at midnight UTC: second 172799 is still
// day 1, second 172800 is day 2.
constexpr int64_t SECONDS_PER_DAY = 24 * 3600;

constexpr const char* STASH_VALUE = "shelterStashValue";
// In the answer to a trade this carries the amount that changed hands, not the balance left.
constexpr const char* CURRENCY_VALUE = "currencyValue";
constexpr const char* REWARD_DAY_VALUE = "rewardDayValue";

/// The game knows a result by its code alone.
enum class Outcome {
    Done = 100,
    AlreadyRewardedToday = 350,
    DailyCoins = 351,
    DailyItem = 352,
    LiveData = 400,
    StatisticsUpdated = 500,
    LootStored = 1000,
    LootTaken = 1010,
    Bought = 1020,
    NotBought = 1021,
    Sold = 1030,
    NotSold = 1031,
    CosmeticBought = 1035,
    AdvertCoins = 1040,
    AdvertFuel = 1042,
    AccountDeleted = 1098,
    Cheating = 1100,
};

// Every function in the table ends here, and CallFunction reads "messageValue" back as a text, so
// the code must be written as one: Bought becomes "1020".
Json Result(Outcome outcome, Json::Members values = {}) {
    values.emplace_back("messageValue", std::to_string(static_cast<int>(outcome)));
    return values;
}

Refusal BadParameter(std::string_view key) {
    return {BackendError::INVALID_PARAMETERS, fmt::format("\"{}\" is missing or wrong.", key)};
}

// The reference points into `parameter`, which must outlive its use.
const std::string& TextOf(const Json& parameter, std::string_view key) {
    const std::string* text = parameter[key].AsString();
    if (!text) throw BadParameter(key);
    return *text;
}

/// Never negative; 0 when absent.
int AmountOf(const Json& parameter, std::string_view key) {
    if (parameter[key].IsNull()) return 0;
    // Anything that is not an integer becomes -1, so the one test below refuses wrong types and
    // negative amounts alike.
    const int amount = parameter[key].AsInt().value_or(-1);
    if (amount < 0) throw BadParameter(key);
    return amount;
}

/// An object that travels as a text inside the parameter.
Json RecordOf(const Json& parameter, std::string_view key) {
    // Text that does not parse and JSON that is not an object, such as a list, are refused in the
    // same way, so callers can look up keys at once.
    std::optional<Json> record = Json::Parse(TextOf(parameter, key));
    if (!record || !record->AsObject()) throw BadParameter(key);
    return std::move(*record);
}

Counters Stash(const Call& call) {
    return Counters::Stash(call.database, call.player.row);
}

Counters Balances(const Call& call) {
    return Counters::Balances(call.database, call.player.row);
}

// The mark for goods that are not for sale is tested by itself, so the answer does not hang on how
// it compares with a level. An unlock level of 5 fails at level 4 and passes at level 5.
bool IsOnSale(const MarketRow& item, int level) {
    return item.unlockLevel != MarketRow::NOT_FOR_SALE && item.unlockLevel <= level;
}

// The sign of an unlock level tells the game whether the player can buy the item now: at level 5,
// an item unlocked at 3 is sent as 3 and one unlocked at 8 as -8. Each of the three values is an
// object turned into text before it goes into the result.
Json GetLiveData(const Call& call, const Json&) {
    const int level = LevelOf(call);
    Json::Members prices;
    Json::Members unlockLevels;
    for (const MarketRow& item : call.tables.market) {
        prices.emplace_back(item.id, Json::Array{item.buy, item.sell});
        unlockLevels.emplace_back(item.id, IsOnSale(item, level) ? item.unlockLevel : -std::abs(item.unlockLevel));
    }
    return Result(Outcome::LiveData, {{"liveDataValue", ToJson(call.tables.liveData).Text()},
                                      {"allItemPricesValue", Json(std::move(prices)).Text()},
                                      {"marketablesValue", Json(std::move(unlockLevels)).Text()}});
}

/// Returns what the result says of it.
Json::Members::value_type Grant(const Call& call, const BackendTables::Reward& reward) {
    // Coins go to the balances; any other reward name is taken as the id of an item for the stash.
    // The key returned tells the game which of the two changed.
    if (reward.reward == COINS) return {CURRENCY_VALUE, Balances(call).Add(COINS, reward.quantity)};
    Stash(call).Add(reward.reward, reward.quantity);
    return {STASH_VALUE, StashText(call)};
}

Json CheckConsecutiveLogin(const Call& call, const Json&) {
    const auto last =
        call.database.First("SELECT rewarded_on, reward_day FROM accounts WHERE id = ?1", {call.player.row});
    const int64_t today = call.utcSeconds / SECONDS_PER_DAY;
    // Less-than also covers a stored day that lies ahead of the clock, so setting the clock back
    // earns no second reward.
    if (today <= last->Int64(0)) return Result(Outcome::AlreadyRewardedToday);

    // A reward on the very next day moves the series on, and a missed day starts it again. After
    // day 100 with reward_day 3, day 101 gives 4 if the series is that long, and day 102 gives 1.
    // The remainder brings the last day of the series back to 1.
    const int day = today == last->Int64(0) + 1 ? last->Int(1) % BackendTables::REWARD_DAYS + 1 : 1;
    // The game counts coin adverts from the daily reward, not from midnight.
    call.database.Run("UPDATE accounts SET rewarded_on = ?2, reward_day = ?3, coin_adverts = 0 WHERE id = ?1",
                      {call.player.row, today, day});
    const BackendTables::Reward& reward = call.tables.RewardNumber(day);
    return Result(reward.reward == COINS ? Outcome::DailyCoins : Outcome::DailyItem,
                  {Grant(call, reward), {REWARD_DAY_VALUE, day}});
}

// The limit is tested and the advert counted in one statement, so no row changed means that the
// limit was reached. The count falls back to 0 with the next daily reward, in
// CheckConsecutiveLogin.
Json GetRewardCoins(const Call& call, const Json&) {
    const int counted =
        call.database.Run("UPDATE accounts SET coin_adverts = coin_adverts + 1 WHERE id = ?1 AND coin_adverts <= ?2",
                          {call.player.row, call.tables.liveData.extraCoinRewardLimit});
    if (counted == 0) throw Refusal(BackendError::LIMIT_REACHED, "No more coin adverts until the next daily reward.");
    return Result(Outcome::AdvertCoins, {Grant(call, call.tables.RewardNumber(BackendTables::COIN_ADVERT_REWARD))});
}

Json GetRewardFuel(const Call& call, const Json&) {
    return Result(Outcome::AdvertFuel, {Grant(call, call.tables.RewardNumber(BackendTables::FUEL_ADVERT_REWARD))});
}

// `sign` is +1 to store and -1 to take. The loop walks the market, not the loot, so names that the
// market lacks are ignored and items that the loot lacks move by 0. With -1, a loot of 3 of an
// item adds -3.
Json MoveLoot(const Call& call, const Json& parameter, int sign, Outcome outcome) {
    const Json loot = RecordOf(parameter, "loot");
    for (const MarketRow& item : call.tables.market) Stash(call).Add(item.id, sign * AmountOf(loot, item.id));
    return Result(outcome, {{STASH_VALUE, StashText(call)}});
}

Json UploadNewLoot(const Call& call, const Json& parameter) {
    return MoveLoot(call, parameter, +1, Outcome::LootStored);
}

Json SubstractEquipedLoot(const Call& call, const Json& parameter) {
    return MoveLoot(call, parameter, -1, Outcome::LootTaken);
}

// `item` refers to a row of the call's tables. `quantity` is 64 bits wide so that price times
// quantity is worked out in 64 bits: 50000 times 100000 would not fit in 32.
struct Trade {
    const MarketRow& item;
    int64_t quantity;
};

Trade TradeOf(const Call& call, const Json& parameter) {
    const MarketRow* item = call.tables.FindInMarket(TextOf(parameter, "ItemId"));
    if (!item) throw BadParameter("ItemId");
    // AmountOf gives 0 for an absent quantity, which loot allows but a trade does not.
    const int quantity = AmountOf(parameter, "Quantity");
    if (quantity == 0) throw BadParameter("Quantity");
    return {*item, quantity};
}

Json BuyItem(const Call& call, const Json& parameter) {
    const auto [item, quantity] = TradeOf(call, parameter);
    const int64_t price = item.buy * quantity;
    // All three conditions are tested before anything is changed, so a purchase that is turned
    // down costs nothing. At 40 each, 3 items cost 120: a balance of 120 is enough, 119 is not.
    if (!IsOnSale(item, LevelOf(call)) || price > Balances(call).Get(COINS) ||
        !Stash(call).HasRoomFor(item.id, quantity))
        return Result(Outcome::NotBought);
    Balances(call).Add(COINS, -price);
    Stash(call).Add(item.id, quantity);
    return Result(Outcome::Bought, {{STASH_VALUE, StashText(call)}, {CURRENCY_VALUE, price}});
}

Json SellItem(const Call& call, const Json& parameter) {
    const auto [item, quantity] = TradeOf(call, parameter);
    const int64_t proceeds = item.sell * quantity;
    // An item whose selling price is 0 cannot be sold, however many the player has. Room for the
    // coins is checked before the items are taken, so that none are given up for nothing.
    if (proceeds <= 0 || quantity > Stash(call).Get(item.id) || !Balances(call).HasRoomFor(COINS, proceeds))
        return Result(Outcome::NotSold);
    Stash(call).Add(item.id, -quantity);
    Balances(call).Add(COINS, proceeds);
    return Result(Outcome::Sold, {{STASH_VALUE, StashText(call)}, {CURRENCY_VALUE, proceeds}});
}

Json BuyCatalogItem(const Call& call, const Json& parameter) {
    const std::string& id = TextOf(parameter, "ItemId");
    const auto found = call.tables.catalogue.find(id);
    if (found == call.tables.catalogue.end()) throw BadParameter("ItemId");
    // The price that the game shows: coins, where there are both.
    const BackendTables::CatalogueRow& row = found->second;
    const char* currency = row.KC ? COINS : POINTS;
    const std::optional<int> price = row.KC ? row.KC : row.KP;
    // An item without a price, a balance that is too low and an item already owned give the same
    // answer, before anything is charged or recorded.
    if (!price || *price > Balances(call).Get(currency) || Owns(call, id)) return Result(Outcome::NotBought);
    Balances(call).Add(currency, -*price);
    call.database.Run("INSERT INTO bought_items (account, item) VALUES (?1, ?2)", {call.player.row, id});
    return Result(Outcome::CosmeticBought,
                  {{"itemIdValue", id}, {"currencyTypeValue", currency}, {CURRENCY_VALUE, *price}});
}

Json CheckItemsControl(const Call& call, const Json& parameter) {
    const auto worn = ReadArguments<std::vector<std::string>>(RecordOf(parameter, "UsedItems")["items"]);
    // An empty list passes, since all_of is true of nothing. One item that is not owned is enough
    // for Cheating.
    const bool allOwned = std::all_of(worn.begin(), worn.end(), [&](const std::string& id) { return Owns(call, id); });
    return Result(allOwned ? Outcome::Done : Outcome::Cheating);
}

Json UpdatePlayerStats(const Call& call, const Json& parameter) {
    // Without this, a parameter that is no object could pass for one with every statistic absent,
    // which AmountOf reads as 0.
    if (!parameter.AsObject()) throw BadParameter(EXPERIENCE);
    const Counters statistics = Counters::Statistics(call.database, call.player.row);
    Json::Members totals;
    // Records go through RaiseTo and the rest are summed. Each total is read back after its
    // change, so the game receives the new figure under `resultKey`, not the amount it sent.
    for (const Statistic& each : STATISTICS) {
        if (each.isRecord)
            statistics.RaiseTo(each.name, AmountOf(parameter, each.name));
        else
            statistics.Add(each.name, AmountOf(parameter, each.name));
        totals.emplace_back(each.resultKey, statistics.Get(each.name));
    }
    return Result(Outcome::StatisticsUpdated, std::move(totals));
}

Json DeletePlayerAccount(const Call& call, const Json&) {
    DeleteAccount(call);
    return Result(Outcome::AccountDeleted);
}

// Gives the friend functions the signature that FUNCTIONS needs. As ACT is a template argument,
// each instance is a plain function that a table entry can point to.
template <void (*ACT)(const Call&, std::string_view)>
Json OnFriend(const Call& call, const Json& parameter) {
    ACT(call, TextOf(parameter, "FriendBackendId"));
    return Result(Outcome::Done);
}

// Names are matched exactly, letter case included. A function is reachable only through its entry
// here.
constexpr std::pair<std::string_view, Json (*)(const Call&, const Json&)> FUNCTIONS[] = {
    {"getLiveData", GetLiveData},
    {"checkConsecutiveLogin", CheckConsecutiveLogin},
    {"getRewardCoins", GetRewardCoins},
    {"getRewardFuel", GetRewardFuel},
    {"uploadNewLoot", UploadNewLoot},
    {"substractEquipedLoot", SubstractEquipedLoot},
    {"buyItem", BuyItem},
    {"sellItem", SellItem},
    {"buyCatalogItem", BuyCatalogItem},
    {"checkItemsControl", CheckItemsControl},
    {"updatePlayerStats", UpdatePlayerStats},
    {"deletePlayerAccount", DeletePlayerAccount},
    {"sendFriendRequest", OnFriend<SendFriendRequest>},
    {"acceptFriendRequest", OnFriend<AcceptFriendRequest>},
    {"denyFriendRequest", OnFriend<DenyFriendRequest>},
};

} // namespace

Json CallFunction(const Call& call, const requests::CallFunction& request) {
    for (const auto& [name, function] : FUNCTIONS) {
        if (name != request.name) continue;
        Json result = function(call, request.parameter);
        // The news is written after the function returns, so a call that ends in a Refusal leaves
        // none.
        if (request.generateEvent && call.news)
            call.news->push_back(fmt::format("Player {} called {}: {}", call.player.ids.backendId, name,
                                             *result["messageValue"].AsString()));
        return result;
    }
    throw Refusal(BackendError::NOT_FOUND, "There is no such function.");
}

} // namespace kelmar::services
