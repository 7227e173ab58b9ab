/*
 * Checks how the backpack fills and empties its stacks, spends a bandage and reads a contents
 * string. The stacking tests set the starting amounts with Hold, act on the inventory and compare
 * the amounts that Held returns, in slot order.
 */
#include "survivor/items/inventory.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "content/items/items.h"
#include "support/test_player.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "zone/loot/contents_string.h"

namespace kelmar {
namespace {

using Amounts = std::vector<int>;

class Backpack : public testing::Test, protected ShelterGame {
protected:
    Backpack() {
        // The record is copied before its stack limit becomes 60, so the loaded item stays as it
        // was. The copy keeps its id, which is why Consume finds these rounds as mm556.
        Item record = *content::LoadItem("mm556");
        record.maxStackSize = 60;
        rounds = MakeAsset(record);
    }

    // Puts in each amount with AddItem rather than Add, which would top up earlier stacks: {30,
    // 30} has to remain two stacks.
    void Hold(const Amounts& stacks) {
        inventory.items.clear();
        for (const int amount : stacks) inventory.AddItem({rounds, amount});
    }

    Amounts Held() const {
        Amounts amounts;
        for (const Inventory::ItemSlot& slot : inventory.items) amounts.push_back(slot.amount);
        return amounts;
    }

    Inventory& inventory = *Inventory::instance;
    Asset<Item> rounds;
};

TEST_F(Backpack, TopsUpItsStacksUnlessAWholeOneComes) {
    struct Case {
        Amounts before;
        int added;
        Amounts after;
    };
    // Adding 30 to a stack of 50 puts 10 on top and starts a new stack with 20. A whole 60 goes in
    // as a stack of its own and leaves the 50 alone.
    for (const Case& each : {Case{{50}, 30, {60, 20}}, {{50}, 60, {50, 60}}, {{50, 55}, 12, {60, 57}}, {{}, 5, {5}}}) {
        Hold(each.before);
        EXPECT_TRUE(inventory.Add({rounds, each.added}));
        EXPECT_EQ(Held(), each.after);
        EXPECT_TRUE(player.ui.Reads(fmt::format("+{} ", each.added)));
    }

    // A backpack holds 25 stacks.
    Hold(Amounts(24, 60));
    EXPECT_TRUE(inventory.Add({rounds, 5}));
    // All 25 places are taken by now, so a whole stack is refused although the last one has room
    // for 55.
    EXPECT_FALSE(inventory.Add({rounds, 60}));
    EXPECT_EQ(Held().size(), 25u);

    inventory.space = 1;
    Hold({50});
    EXPECT_FALSE(inventory.Add({rounds, 5}));
    // Stack returns what did not fit: 10 of the 40 fill the stack up to 60 and 30 come back.
    EXPECT_EQ(inventory.Stack({rounds, 40}), 30);
    EXPECT_EQ(Held(), Amounts{60});
}

TEST_F(Backpack, GivesUpUnitsFromTheFirstStackOn) {
    Hold({30, 30});
    // The first stack gives 30 and disappears, the second gives 15 and keeps 15.
    EXPECT_EQ(inventory.Consume("mm556", 45), 45);
    EXPECT_EQ(Held(), Amounts{15});
    EXPECT_EQ(inventory.Consume("mm556", 100), 15);
    EXPECT_EQ(inventory.Consume("mm556", 1), 0);
    EXPECT_FALSE(inventory.IsItemAvailable("mm556"));
}

TEST_F(Backpack, SpendsABandageOnlyOnSomeoneWhoIsHurt) {
    const Asset<Item> bandages = content::LoadItem("bandages");
    player.GiveItem("bandages", 3);
    bandages->Use();
    RunFor(0.5);
    EXPECT_TRUE(player.ui.Reads(Languages::Language->YouAreNotInjured));

    PlayerStats& stats = *player.Controller().PlayerStats;
    stats.currentHealth = 50;
    bandages->Use();
    EXPECT_EQ(stats.currentHealth, 60);

    player.Avatar().Destroy();
    RunFrames(1);
    bandages->Use();
    // Of the three uses only the one at 50 health cost a bandage.
    EXPECT_EQ(inventory.GetItemTotalAmount("bandages"), 2);
}

TEST_F(Backpack, IsReadFromAContentsStringWithoutItsBadTokens) {
    // An unknown id, an absent or negative amount, one too large for a 32-bit int and an absent id
    // are all dropped, while the two mm9 stacks stay separate.
    const auto stacks = ContentsString::Read("mm9|30  nothing|1 food food|x food|-2 food|99999999999 |3 mm9|1 ak47|1");
    EXPECT_EQ(ContentsString::Write(stacks), "mm9|30 mm9|1 ak47|1 ");
}

} // namespace
} // namespace kelmar
