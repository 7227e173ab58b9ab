#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend_records.h"

namespace kelmar {
class Tables;
}

namespace kelmar::services {

inline constexpr const char* COINS = "KC";
inline constexpr const char* POINTS = "KP";

/// The designer's tables under assets/backend/.
struct BackendTables {
    static constexpr int REWARD_DAYS = 7;
    static constexpr int COIN_ADVERT_REWARD = 100;
    static constexpr int FUEL_ADVERT_REWARD = 101;

    struct Reward {
        /// `COINS` or a stash id.
        std::string reward;
        int quantity = 0;
        KELMAR_FIELDS(reward, quantity)
    };

    /// live_data.json, which the game gets as it stands.
    struct LiveData {
        int minVersionCode = 0;
        std::string liveNotes;
        int maxServerPlayers = 0;
        /// By scene name.
        std::map<std::string, int> requiredSceneFuel;
        /// By "Reward" and the number of a day or an advert.
        std::map<std::string, Reward> rewards;
        /// The game offers one more coin advert than this between two daily rewards.
        int extraCoinRewardLimit = 0;
        KELMAR_FIELDS(minVersionCode, liveNotes, maxServerPlayers, requiredSceneFuel, rewards, extraCoinRewardLimit)
    };

    /// A row of market.json, which has one for each stash id.
    struct MarketRow {
        static constexpr int NOT_FOR_SALE = -1000;

        std::string id;
        /// Coins for one unit.
        int buy = 0;
        int sell = 0;
        /// As the player sees levels, from 1; or `NOT_FOR_SALE`.
        int unlockLevel = NOT_FOR_SALE;
        KELMAR_FIELDS(buy, sell, unlockLevel)
    };

    /// A row of catalogue.json, which has one for each cosmetic variant: `{"KC": 400}`, `{"KP": 20}`, or
    /// `{"owned": true}` for one that every player has.
    struct CatalogueRow {
        std::optional<int> KC;
        std::optional<int> KP;
        bool owned = false;
        KELMAR_FIELDS(KC, KP, owned)
    };

    /// starting_kit.json
    struct StartingKit {
        int coins = 0;
        int points = 0;
        std::map<std::string, int> stash;
        KELMAR_FIELDS(coins, points, stash)
    };

    /// A table that is wrong, or that names an item which the market lacks, is a `FatalError`.
    static BackendTables Read(const Tables& tables);

    /// Null for a text that is no stash id.
    const MarketRow* FindInMarket(std::string_view id) const;
    const Reward& RewardNumber(int number) const;

    LiveData liveData;
    /// In the order of the stash.
    std::vector<MarketRow> market;
    std::map<std::string, CatalogueRow> catalogue;
    StartingKit startingKit;
};

} // namespace kelmar::services
