/*
 * Calls the backend's named functions as a signed-in player and checks the message code, the
 * values returned and what is stored afterwards. Players begin with 500 coins, one pistol and six
 * fuel, and the expected sums are written out from there. Much of the file is about changes being
 * whole: a trade, a loot report or a statistics report with one bad part must leave everything as
 * it was. The daily tests move a clock by hand, and FullDisk makes writes to the database fail for
 * as long as it lives.
 */
#include <climits>
#include <csignal>

#include <sys/resource.h>

#include "services/backend/backend_site.h"
#include "support/log_capture.h"

namespace kelmar::services {
namespace {

// CodeOf gives the message code of a call that worked and the negated error of one that failed, so
// both kinds fit into one expected number.
constexpr int REFUSED = -BackendError::INVALID_PARAMETERS;
constexpr int HOUR = 3600;

// The counts travel as JSON text inside a JSON string, which is why a test can send text that does
// not parse.
Json LootOf(const char* counts) {
    return Json::Object({{"loot", counts}});
}

/// While it lives, no file of this process grows beyond the size that the database's journal has now, as on a full
/// disk. Needs no mount.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& dataFolder) {
        getrlimit(RLIMIT_FSIZE, &before);
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the database can report.
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before;
        // The journal must exist already, or file_size throws. With the limit at its present size,
        // a commit that has to append to it fails.
        full.rlim_cur = std::filesystem::file_size(dataFolder / "backend.db-wal");
        // Only the soft limit was lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // A copy would restore the limit early, while the other object still counts on it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes back first. In the other order, a write beyond it in between could kill
        // the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousSignal);
    }

private:
    rlimit before{};
    void (*previousSignal)(int) = nullptr;
};

TEST_P(BackendCase, LiveDataSignsTheUnlockLevelsForThePlayer) {
    BackendPlayer& player = Guest("Wolf");
    const BackendPlayer::Outcome live = player.Function("getLiveData");
    EXPECT_EQ(CodeOf(live), 400);
    EXPECT_EQ(Unpacked(live, "liveDataValue")["minVersionCode"], Json(3));
    EXPECT_EQ(Unpacked(live, "liveDataValue")["rewards"]["Reward101"].Text(), R"({"reward":"fuel","quantity":4})");
    EXPECT_EQ(Unpacked(live, "allItemPricesValue")["rifle"].Text(), "[300,90]");
    // A negative number is the unlock level of an item that the player has not reached yet, and
    // the sign turns once it is reached.
    EXPECT_EQ(Unpacked(live, "marketablesValue").Text(), R"({"pistol":0,"rifle":-2,"mm9":1,"fuel":-1000})");

    // Experience adds up over reports. 3999 points leave the rifle locked, and one more makes
    // 4000, at which -2 becomes 2 and the same purchase is accepted.
    player.Function("updatePlayerStats", Json::Object({{"PlayerExperience", 3999}}));
    EXPECT_EQ(CodeOf(player.Function("buyItem", TradeOf("rifle", 1))), 1021);
    player.Function("updatePlayerStats", Json::Object({{"PlayerExperience", 1}}));
    EXPECT_EQ(Unpacked(player.Function("getLiveData"), "marketablesValue")["rifle"], Json(2));
    EXPECT_EQ(CodeOf(player.Function("buyItem", TradeOf("rifle", 1))), 1020);
}

TEST_P(BackendCase, TradesMoveCoinsAndItemsTogetherOrNotAtAll) {
    BackendPlayer& player = Guest("Wolf");
    struct Step {
        const char* function;
        Json parameter;
        int code;
        // Price of the whole trade, or 0 for a step that must change nothing.
        int moved = 0;
    };
    // A pistol costs 100 and sells for 40. Six cost 600, more than the 500 coins at hand, while
    // five cost exactly 500. That leaves six pistols, so selling seven fails and selling six
    // brings 240. INT_MAX pistols would cost more than an int can hold, and that must end as a
    // plain refusal too. The order matters, as each step starts from what the last one left.
    const Step steps[] = {
        {"buyItem", TradeOf("pistol", 6), 1021},         {"buyItem", TradeOf("pistol", INT_MAX), 1021},
        {"buyItem", TradeOf("fuel", 1), 1021},           {"buyItem", TradeOf("tank", 1), REFUSED},
        {"buyItem", TradeOf("pistol", 0), REFUSED},      {"buyItem", TradeOf("pistol", -1), REFUSED},
        {"buyItem", TradeOf("pistol", 1.5), REFUSED},    {"buyItem", Json(), REFUSED},
        {"buyItem", TradeOf("pistol", 5), 1020, 500},    {"sellItem", TradeOf("pistol", 7), 1031},
        {"sellItem", TradeOf("pistol", -1), REFUSED},    {"sellItem", TradeOf("pistol", 6), 1030, 240},
        {"stealItem", Json(), -BackendError::NOT_FOUND},
    };
    int coins = 500;
    int pistols = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.function + step.parameter.Text());
        const BackendPlayer::Outcome outcome = player.Function(step.function, step.parameter);
        EXPECT_EQ(CodeOf(outcome), step.code);
        if (step.moved) {
            // Buying takes coins and adds pistols; selling does the opposite.
            const int sign = step.code == 1020 ? 1 : -1;
            coins -= sign * step.moved;
            pistols += sign * *step.parameter["Quantity"].AsInt();
            EXPECT_EQ(outcome.value["currencyValue"], Json(step.moved));
            EXPECT_EQ(Unpacked(outcome, "shelterStashValue")["pistol"], Json(pistols));
        }
        // Checked after refused steps as well, which is what shows that coins and items move
        // together or not at all.
        EXPECT_EQ(player.Balance(COINS), coins);
        EXPECT_EQ(player.Stashed("pistol"), pistols);
    }
}

TEST_P(BackendCase, AChangeThatCannotBeWrittenIsRefusedAsNotSavedAndLoggedAsAFailure) {
    BackendPlayer& player = Guest("Wolf");
    const auto sell = [&] { return player.Ask(&Backend::CallFunction, "sellItem", TradeOf("pistol", 1), true); };
    // Made before the failures, so that it catches their log lines.
    const LogCapture log;
    {
        const FullDisk full(folder.Path());
        const BackendPlayer::Outcome sale = sell();
        EXPECT_EQ(sale.error, BackendError::NOT_SAVED);
        EXPECT_EQ(sale.value, Json());
        // A second function fails in the same way, so the refusal is not special to selling.
        EXPECT_EQ(CodeOf(player.StoreLoot(Json::Object({{"mm9", 3}}))), -BackendError::NOT_SAVED);
        // Reading still works while nothing can be written, and shows the state before the sale.
        EXPECT_EQ(player.Balance(COINS), 500);
        EXPECT_EQ(player.Stashed("pistol"), 1);
        EXPECT_EQ(player.Stashed("mm9"), 0);
    }
    EXPECT_TRUE(log.Contains("CallFunction sellItem was not saved"));
    EXPECT_TRUE(log.Contains("CallFunction uploadNewLoot was not saved"));
    // A sale that was not saved must not be logged as carried out.
    EXPECT_FALSE(log.Contains("called sellItem"));

    // With the limit lifted, the same sale goes through on the same service, without a restart.
    EXPECT_EQ(CodeOf(sell()), 1030);
    EXPECT_TRUE(log.Contains("called sellItem: 1030"));
    EXPECT_EQ(player.Stashed("pistol"), 0);
}

TEST_P(BackendCase, LootIsStoredAndTakenWholeAndStopsAtBothEnds) {
    BackendPlayer& player = Guest("Wolf");
    // The market has no tank, so that entry is passed over and the rest of the loot is still
    // stored.
    const BackendPlayer::Outcome stored = player.Function("uploadNewLoot", LootOf(R"({"mm9":30,"tank":1})"));
    EXPECT_EQ(CodeOf(stored), 1000);
    EXPECT_EQ(Unpacked(stored, "shelterStashValue").Text(), R"({"pistol":1,"rifle":0,"mm9":30,"fuel":6})");

    // Two of the texts start with a valid pistol count, so handling entries one by one would show
    // up in the stash below. 2147483648 is one more than an int can hold.
    for (const char* bad :
         {R"({"pistol":1,"fuel":-1})", R"({"pistol":1,"fuel":"2"})", R"({"fuel":2147483648})", "[]", "{"})
        for (const char* function : {"uploadNewLoot", "substractEquipedLoot"})
            EXPECT_EQ(CodeOf(player.Function(function, LootOf(bad))), REFUSED) << bad;

    // Taking 31 of 30 rounds stops at 0 instead of failing, and fuel goes from 6 to 4.
    const BackendPlayer::Outcome taken = player.Function("substractEquipedLoot", LootOf(R"({"mm9":31,"fuel":2})"));
    EXPECT_EQ(CodeOf(taken), 1010);
    EXPECT_EQ(Unpacked(taken, "shelterStashValue").Text(), R"({"pistol":1,"rifle":0,"mm9":0,"fuel":4})");

    // One pistol plus INT_MAX stops at INT_MAX. At that point one more cannot be bought although
    // the coins would do, and the price for selling all of them would not fit into the balance.
    player.StoreLoot(Json::Object({{"pistol", INT_MAX}}));
    EXPECT_EQ(player.Stashed("pistol"), INT_MAX);
    EXPECT_EQ(CodeOf(player.Function("buyItem", TradeOf("pistol", 1))), 1021);
    EXPECT_EQ(CodeOf(player.Function("sellItem", TradeOf("pistol", INT_MAX))), 1031);
    EXPECT_EQ(player.Balance(COINS), 500);
    EXPECT_EQ(Guest("Bear").Stashed("pistol"), 1);
}

TEST_P(BackendCase, CosmeticsAreBoughtOnceAndCheckedWhenWorn) {
    BackendPlayer& player = Guest("Wolf");
    const auto buy = [&](const char* id) { return player.Function("buyCatalogItem", Json::Object({{"ItemId", id}})); };
    const auto wear = [&](const char* items) {
        return CodeOf(player.Function("checkItemsControl", Json::Object({{"UsedItems", items}})));
    };
    const auto catalog = FromJson<std::vector<CatalogItem>>(player.Ask(&Backend::GetCatalog).value);
    // Ends the test here if the size is wrong, since the next line reads the second element.
    ASSERT_EQ(catalog.size(), 5u);
    EXPECT_EQ(ToJson(catalog[1]), ToJson(CatalogItem{"Hat_A1", {{COINS, 150}, {POINTS, 1}}}));
    // Head_A1 belongs to a new player, but the mask is not owned yet, and one such item is enough
    // for 1100.
    EXPECT_EQ(wear(R"({"items":["Head_A1","Mask_A1"]})"), 1100);
    EXPECT_EQ(wear(R"({"items":[1]})"), REFUSED);

    EXPECT_EQ(CodeOf(buy("Mask_B1")), 1021);
    EXPECT_EQ(buy("Mask_A1").value.Text(),
              R"({"itemIdValue":"Mask_A1","currencyTypeValue":"KP","currencyValue":30,"messageValue":"1035"})");
    // The hat is priced at 150 coins or 1 point and is paid in coins here, which leaves the 350
    // checked at the end.
    EXPECT_EQ(buy("Hat_A1").value["currencyTypeValue"], Json(COINS));
    // Hat_A1 has just been bought and Head_A1 was owned from the start, so neither can be bought
    // again.
    for (const char* id : {"Hat_A1", "Head_A1", "Crown_A1"}) EXPECT_EQ(CodeOf(buy(id)), 1021) << id;
    EXPECT_EQ(CodeOf(buy("Cape_A1")), REFUSED);

    EXPECT_EQ(wear(R"({"items":["Head_A1","Mask_A1"]})"), 100);
    // The items do not come in the order of purchase: the mask was bought before the hat.
    EXPECT_EQ(player.Ask(&Backend::GetInventory).value,
              ToJson(Possessions{{{COINS, 350}, {POINTS, 0}}, {{"Hat_A1"}, {"Head_A1"}, {"Mask_A1"}}}));
}

TEST_P(BackendCase, DailyRewardsFollowTheUtcDay) {
    BackendPlayer& player = Guest("Wolf");
    struct Visit {
        int hoursLater;
        int code;
        // Day of the streak, or 0 when no reward is due.
        int day = 0;
    };
    // The clock starts at noon.
    const Visit visits[] = {{0, 351, 1},  {11, 350},    {1, 352, 2},  {47, 351, 3}, {1, 351, 4},  {24, 351, 5},
                            {24, 351, 6}, {24, 351, 7}, {24, 351, 1}, {24, 352, 2}, {48, 351, 1}, {0, 350}};
    for (const Visit& visit : visits) {
        test.clock.Advance(visit.hoursLater * HOUR);
        // The same device name leads back to the same account, so the streak carries on.
        player.SignInAsGuest("device of Wolf");
        const BackendPlayer::Outcome outcome = player.Function("checkConsecutiveLogin");
        EXPECT_EQ(CodeOf(outcome), visit.code) << test.clock.Now() / HOUR;
        EXPECT_EQ(outcome.value["rewardDayValue"].AsInt().value_or(0), visit.day);
        // Code 351 pays as many coins as the day's number. Code 352, on day 2, pays fuel instead
        // and returns the stash.
        EXPECT_EQ(outcome.value["currencyValue"].AsInt().value_or(0), visit.code == 351 ? visit.day : 0);
        EXPECT_EQ(outcome.value["shelterStashValue"].IsNull(), visit.code != 352);
    }
    EXPECT_EQ(player.Balance(COINS), 500 + 1 + 3 + 4 + 5 + 6 + 7 + 1 + 1);
    EXPECT_EQ(player.Stashed("fuel"), 6 + 2 + 2);
}

TEST_P(BackendCase, CoinAdvertsPayTheLimitAndOneMoreBetweenDailyRewards) {
    BackendPlayer& player = Guest("Wolf");
    // The clock moves on after each round, so the second round falls on the next day.
    for (int day = 0; day < 2; ++day, test.clock.Advance(24 * HOUR)) {
        player.Function("checkConsecutiveLogin");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(player.Function("getRewardCoins").value.Text(), R"({"currencyValue":50,"messageValue":"1040"})");
        // Asking again on the same day gives no reward and must not reset the count of adverts
        // either.
        player.Function("checkConsecutiveLogin");
        EXPECT_EQ(player.Function("getRewardCoins").error, BackendError::LIMIT_REACHED);
    }
    // Day 1 pays one coin and day 2 pays fuel, so the rest is six adverts at 50 coins.
    EXPECT_EQ(player.Balance(COINS), 500 + 1 + 6 * 50);

    const BackendPlayer::Outcome fuel = player.Function("getRewardFuel");
    EXPECT_EQ(CodeOf(fuel), 1042);
    // Six at the start, two from the second daily reward and four from this advert.
    EXPECT_EQ(Unpacked(fuel, "shelterStashValue")["fuel"], Json(6 + 2 + 4));
}

TEST_P(BackendCase, StatisticsAddUpAndHordeLevelsKeepTheirBest) {
    BackendPlayer& player = Guest("Wolf");
    const auto report = [&](const char* game) { return player.Function("updatePlayerStats", *Json::Parse(game)); };
    report(R"({"PlayerExperience":1,"ShotsFired":2147483647,"EnemiesHit":3,"PlayersKilled":4,"ZombiesKilled":5,
               "HeadShots":6,"TotalEncounters":7,"SafeReturns":8,"MaxHordeLevel01":9,"MaxHordeLevel02":10})");
    // The negative count refuses the whole report, so experience stays at 1 and does not become
    // 101.
    EXPECT_EQ(CodeOf(report(R"({"PlayerExperience":100,"SafeReturns":-1})")), REFUSED);
    // Shots are at INT_MAX already and stay there, while zombies go from 5 to 15. Horde levels
    // keep the higher number: 9 against 2, and 11 against 10.
    EXPECT_EQ(report(R"({"ShotsFired":5,"ZombiesKilled":10,"MaxHordeLevel01":2,"MaxHordeLevel02":11})").value,
              Json::Parse(R"({"playerExperienceValue":1,"shotsFiredValue":2147483647,"enemiesHitValue":3,
                              "playersKilledValue":4,"zombiesKilledValue":15,"headShotsValue":6,
                              "totalEncountersValue":7,"safeReturnsValue":8,"maxHordeLevel01Value":9,
                              "maxHordeLevel02Value":11,"messageValue":"500"})"));
    EXPECT_EQ(player.Ask(&Backend::GetStatistics).value["ZombiesKilled"], Json(15));
}

TEST_P(BackendCase, RequestsKeepTheirOrderAndAreCarriedOutWhenTheGameQuits) {
    BackendPlayer& player = Guest("Wolf");
    std::vector<int> counts;
    {
        // A second client of the same account, destroyed at the end of the block as when a game
        // quits.
        BackendPlayer quitter(test.world, NewTransport(), TITLE_ID);
        quitter.SignInAsGuest("device of Wolf");
        const auto note = [&](const Json& result) {
            counts.push_back(*Unpacked({.value = result}, "shelterStashValue")["mm9"].AsInt());
        };
        for (int i = 0; i < 5; ++i)
            quitter.backend.CallFunction("uploadNewLoot", LootOf(R"({"mm9":1})"), false, note, {});
        // Function waits for its answer. Since requests keep their order, the five uploads before
        // it have been answered by then and their counts noted.
        quitter.Function("getLiveData");
        for (int i = 0; i < 3; ++i)
            quitter.backend.CallFunction("uploadNewLoot", LootOf(R"({"mm9":1})"), false, note, {});
    }
    // Five and three: the last uploads were still waiting when the client went, and were carried
    // out nonetheless. Their callbacks did not run, so counts holds five numbers.
    EXPECT_EQ(player.Stashed("mm9"), 8);
    EXPECT_EQ(counts, (std::vector{1, 2, 3, 4, 5}));
}

} // namespace
} // namespace kelmar::services
