#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/record.h"

namespace kelmar {

#define KELMAR_ITEM_FIELDS(...) \
    Value __VA_ARGS__;          \
    KELMAR_FIELDS(__VA_ARGS__)

/// One value for each item that the stash can hold. A field's name is the item's id.
template <class Value>
struct PerStashItem {
    /// The fields before the resources, which the trader never offers.
    static constexpr int MARKETABLE_COUNT = 52;

    // clang-format off
    KELMAR_ITEM_FIELDS(
        // Firearms.
        ak47, aks74u, awp, colt1911, desertEagle, dragunov, g3, g36, galil, glock17, m3, m4s90, m249, m416, mac10,
        magnum357, mp5, mp7, negev, nova, scarl, springfieldM1A, waltherPP, wm1887, famas, mp9, r870, sig552, spas12,
        type89, xcrl,
        // Melee weapons.
        katana, kitchenKnife, machete, pickaxe, shadowstrike, smallAxe, smallScythe, soulreaper, tacticalAxe,
        tacticalKatana,
        // Ammunition.
        mm762, acp45, magnum308, acp380, gauge12, mm556, mm9,
        // Consumables.
        bandages, painkillers, adrenalineInjector, lockPicks,
        // Resources.
        metalParts, fabricParts, tools, wire, glass, chemicals, batteries, food, fuel, electronicParts)
    // clang-format on
};

#undef KELMAR_ITEM_FIELDS

/// The records that travel to and from the backend as JSON texts.
struct BackendData {
    // The reward numbers of the two adverts; 1 to 7 are the days.
    static constexpr int KELMAR_COINS_REWARD = 100;
    static constexpr int FUEL_REWARD = 101;

    static constexpr char COINS[] = "KC";
    static constexpr char POINTS[] = "KP";

    /// The stash, a difference to it, or the trader's unlock levels: n is on sale since level n, -n is locked until
    /// then.
    struct Loot : PerStashItem<int> {
        static constexpr int NOT_FOR_SALE = -1000;

        Loot() : PerStashItem{} {}
    };

    /// In coins for one trader unit.
    using Price = std::array<int, 2>;
    static constexpr size_t BUY_PRICE = 0;
    static constexpr size_t SELL_PRICE = 1;

    struct Prices : PerStashItem<Price> {
        Prices() : PerStashItem{} {}
    };

    struct RequiredSceneFuel {
        int Scene_Encounter_01 = 0;
        int Scene_Encounter_02 = 0;
        int Scene_Horde_01 = 0;
        int Scene_Horde_02 = 0;
        KELMAR_FIELDS(Scene_Encounter_01, Scene_Encounter_02, Scene_Horde_01, Scene_Horde_02)
    };

    struct Reward {
        /// `COINS`, or a stash item's id.
        std::string reward;
        int quantity = 0;
        KELMAR_FIELDS(reward, quantity)
    };

    /// Each name ends in its reward number.
    struct Rewards {
        std::optional<Reward> Reward1, Reward2, Reward3, Reward4, Reward5, Reward6, Reward7, Reward100, Reward101;
        KELMAR_FIELDS(Reward1, Reward2, Reward3, Reward4, Reward5, Reward6, Reward7, Reward100, Reward101)
    };

    /// What the backend can tune without a new build of the game.
    struct LiveData {
        /// The lowest relay version that may enter the shelter.
        int minVersionCode = 0;
        /// The notice board's message.
        std::string liveNotes;
        /// With more players online, expeditions are refused.
        int maxServerPlayers = 0;
        RequiredSceneFuel requiredSceneFuel;
        Rewards rewards;
        int extraCoinRewardLimit = 0;
        KELMAR_FIELDS(minVersionCode, liveNotes, maxServerPlayers, requiredSceneFuel, rewards, extraCoinRewardLimit)
    };

    struct ItemsData {
        /// The ids of the cosmetic variants that are worn.
        std::vector<std::string> items;
        KELMAR_FIELDS(items)
    };
};

} // namespace kelmar
