/*
 * Runs a BackendManager inside a ShelterGame and checks how its local mirror of prices, rewards,
 * currencies, stash, cosmetics and statistics follows what the backend answers. Some tests feed a
 * cloud function result straight into the manager's success handler, while others call a manager
 * method and run frames until the answer is there. The fixture counts data change events and
 * records trade codes, so a test can tell a silent update from an announced one. The manager is
 * reached through its static instance, which is why the game is built before anything else.
 */
#include "online/backend/backend_manager.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "shelter/stash/resources_helper.h"
#include "support/signing_in.h"
#include "support/test_player.h"

namespace kelmar {
namespace {

using Code = BackendManager::MessageCode;

class BackendMirror : public testing::Test, public Referable {
protected:
    BackendMirror() {
        BackendManager::OnPlayerDataChanges.Subscribe(this, [this] { ++changes; });
        BackendManager::OnTradeAction.Subscribe(this, [this](Code code) { trades.push_back(code); });
    }

    // Takes the same path as a real cloud function answer, without a request. The outer text has
    // to be valid JSON, because its parsed value is taken unconditionally; broken JSON can only be
    // tried inside a nested string.
    void Answer(std::string_view result) { server.OnExecuteCloudFunctionSuccess(Json::Parse(result).value()); }

    // Members are initialised in this order, so the game is built before the instance is
    // dereferenced and before the constructor subscribes.
    ShelterGame game;
    BackendManager& server = *BackendManager::instance;
    PlayerData& mirror = server.PlayerData;
    int changes = 0;
    std::vector<Code> trades;
};

TEST_F(BackendMirror, HoldsTheLiveDataByItemSceneAndReward) {
    // Exact totals: adding or removing a priced or marketable item in the live data means changing
    // these numbers too.
    EXPECT_EQ(server.dicPrices.size(), 62U);
    EXPECT_EQ(server.dicMarketables.size(), 52U);
    for (const auto& [id, price] : server.dicPrices) {
        const Asset<Item> item = ResourcesHelper::GetAllItems().Find(id);
        // Stops the test for an unknown id, since the item is dereferenced below.
        ASSERT_TRUE(item) << id;
        EXPECT_GT(price[BackendData::SELL_PRICE], 0) << id;
        EXPECT_EQ(server.dicMarketables.contains(id), item->type != Item::Type::Resource) << id;
    }
    server.UpdateLiveData(R"({"requiredSceneFuel": {"Scene_Horde_02": 9}, "rewards": {"Reward101": {"quantity": 7}}})",
                          "{}", R"({"awp": -12})");
    EXPECT_EQ(server.dicRequiredSceneFuel.at(Scenes::Scene::Scene_Horde_02), 9);
    EXPECT_EQ(server.dicRewards.at(BackendData::FUEL_REWARD).quantity, 7);
    EXPECT_EQ(server.dicMarketables.at("awp"), -12);

    // The 9 stored above has to survive a call whose first text is empty and whose third does not
    // parse.
    server.UpdateLiveData("{}", "{}", "{broken");
    EXPECT_EQ(server.dicRequiredSceneFuel.at(Scenes::Scene::Scene_Horde_02), 9);
}

TEST_F(BackendMirror, AppliesAResultByItsCode) {
    struct Case {
        const char* result;
        int coins, fuel, changes;
        std::vector<Code> trades;
    };
    // Each case starts from 100 coins and 5 fuel. A purchase gives 100 - 30 = 70 and a sale 100 +
    // 30 = 130, whether the code comes as digits or as its exact name and the amount as a number
    // or as text. A huge gain stops at INT32_MAX instead of overflowing. A refused purchase is
    // reported as a trade but changes no data, and an empty stash sets fuel to 0 without a change
    // event. A broken stash, a name in the wrong case, a numeric code, an unknown code and a
    // non-object leave everything alone.
    const Case cases[] = {
        {R"({"messageValue": "1020", "currencyValue": 30, "shelterStashValue": "{\"fuel\": 2, \"new\": 1}"})",
         70,
         2,
         1,
         {Code::BuyItemSuccess}},
        {R"({"messageValue": "SellItemSuccess", "currencyValue": "30"})", 130, 5, 1, {Code::SellItemSuccess}},
        {R"({"messageValue": "1021", "currencyValue": 30})", 100, 5, 0, {Code::BuyItemFailedNoMoney}},
        {R"({"messageValue": "1000", "shelterStashValue": "{}"})", 100, 0, 0, {}},
        {R"({"messageValue": "1010", "shelterStashValue": "{broken"})", 100, 5, 0, {}},
        {R"({"messageValue": "1040", "currencyValue": 2147483647})", INT32_MAX, 5, 1, {}},
        {R"({"messageValue": "sellitemsuccess", "currencyValue": 30})", 100, 5, 0, {}},
        {R"({"messageValue": 1030, "currencyValue": 30})", 100, 5, 0, {}},
        {R"({"messageValue": "123", "currencyValue": 30})", 100, 5, 0, {}},
        {"[]", 100, 5, 0, {}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.result);
        // The fixture lives through the whole loop, so state and records are reset or one case
        // would leak into the next.
        mirror.kelmarCoins = 100;
        mirror.shelterStashLoot.fuel = 5;
        changes = 0;
        trades.clear();
        Answer(each.result);
        EXPECT_EQ(mirror.kelmarCoins, each.coins);
        EXPECT_EQ(mirror.shelterStashLoot.fuel, each.fuel);
        EXPECT_EQ(changes, each.changes);
        EXPECT_EQ(trades, each.trades);
    }
}

TEST_F(BackendMirror, OwnsABoughtCosmeticOnce) {
    const int points = mirror.kelmarPoints;
    const size_t owned = mirror.inventory.size();
    // The same answer arrives twice: the points drop by 2 * 3 = 6, but the inventory grows by one
    // entry only.
    for (int time = 0; time < 2; ++time)
        Answer(R"({"messageValue": "1035", "currencyValue": 3, "currencyTypeValue": "KP", "itemIdValue": "Crown_A1"})");
    EXPECT_EQ(mirror.kelmarPoints, points - 6);
    EXPECT_EQ(mirror.inventory.size(), owned + 1);
    EXPECT_TRUE(server.IsItemInInventory("Crown_A1"));

    // KC wins when an item has both prices. An item without a price and an unknown id both give an
    // empty currency.
    server.storeCatalog = {{"Both", {{"KP", 1}, {"KC", 2}}}, {"Points", {{"KP", 1}}}, {"Gift", {}}};
    using Case = std::pair<const char*, const char*>;
    for (const auto& [id, currency] : {Case{"Both", "KC"}, Case{"Points", "KP"}, Case{"Gift", ""}, Case{"None", ""}})
        EXPECT_EQ(server.GetItemCurrencyType(id), currency) << id;
}

TEST_F(BackendMirror, EveryStatisticTravelsThereAndBack) {
    PlayerStatistics counts;
    int next = 0;
    // Gives each visited field its own number, 1, 2, 3 and so on, so that a swapped or lost field
    // shows up when the JSON texts are compared.
    ForEachField(counts, [&next](std::string_view /*name*/, int& count) { count = ++next; });
    server.SetPlayerStatistics(counts);
    game.RunFrames(1);
    EXPECT_EQ(ToJson(mirror.playerStatistics).Text(), ToJson(counts).Text());

    // Cleared so that the second comparison can pass only on values fetched back, not on those
    // left by the first.
    mirror.playerStatistics = {};
    server.GetPlayerStatistics();
    game.RunFrames(1);
    EXPECT_EQ(ToJson(mirror.playerStatistics).Text(), ToJson(counts).Text());
}

TEST_F(BackendMirror, ShowsOnlyALostConnectionAndAChangeThatTheServerCouldNotSave) {
    const MultiLanguageStrings& texts = *Languages::Language;
    for (const int code : {BackendError::ACCOUNT_NOT_FOUND, BackendError::CONNECTION_ERROR, BackendError::NOT_SAVED}) {
        SCOPED_TRACE(code);
        BackendManager::OnErrorShared({code});
        game.RunFor(0.3);
        // The codes run in sequence within one game, so the connection text must also be gone
        // again by the time NOT_SAVED is checked.
        EXPECT_EQ(game.player.ui.Reads(texts.Connection_error), code == BackendError::CONNECTION_ERROR);
        EXPECT_EQ(game.player.ui.Reads(texts.Server_could_not_save), code == BackendError::NOT_SAVED);
    }
}

TEST_F(BackendMirror, TheFirstThrottleToEndAllowsRequestsAgain) {
    // Two throttles overlap. At 2.4 seconds both still run and the group request made meanwhile
    // has had no effect; at 2.6 the shorter one has ended, and requests are allowed although the 5
    // second one has not run out.
    server.AllowRequestCoroutine(5);
    server.AllowRequestCoroutine(2.5f);
    server.CreateGroup("dropped");
    game.RunFor(2.4, PlayedGame::LONG_FRAME);
    EXPECT_FALSE(BackendManager::allowRequest || server.isMyGroup());
    game.RunFor(0.2);
    EXPECT_TRUE(BackendManager::allowRequest);
}

} // namespace
} // namespace kelmar
