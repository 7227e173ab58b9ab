#include <gtest/gtest.h>

#include "content/items/items.h"
#include "shelter/windows/inventory_slot.h"
#include "support/zone_game.h"
#include "zone/loot/generic_container.h"

namespace kelmar {
namespace {

class LootWindow : public testing::Test, protected ArenaGame {
protected:
    void OpenWith(const std::string& contents) {
        chest->itemsInContainer = contents;
        Open(*chest);
        RunFrames(2);
    }

    Ref<Lootable> chest = Find<GenericContainer>();
    Inventory& inventory = *Inventory::instance;
};

TEST_F(LootWindow, TakesAllButWeaponsAndClosesWithTheLastPickup) {
    OpenWith("ak47|1 food|1 wire|2 bandages|1 ");
    player.ui.Press("TakeAllButton");
    EXPECT_EQ(inventory.items.size(), 3u);
    EXPECT_FALSE(player.ui.IsShown("TakeAllButton"));
    EXPECT_FALSE(player.ui.IsShown("SmallMap"));

    player.ui.Press("TakeButton");
    EXPECT_FALSE(player.ui.IsShown("LootWindow"));
    EXPECT_FALSE(player.ui.IsShown("PlayerInventory"));
    EXPECT_TRUE(player.ui.IsShown("SmallMap"));
    EXPECT_FALSE(chest);
}

TEST_F(LootWindow, LeavesInTheContainerWhatAFullBackpackCannotStack) {
    inventory.space = 1;
    player.GiveItem("mm9", content::LoadItem("mm9")->maxStackSize - 10);
    OpenWith("mm9|25 ");
    player.ui.Press("TakeButton");
    player.ui.Press("TakeButton");
    player.Press(Key::Tab);
    EXPECT_EQ(chest->itemsInContainer, "mm9|15 ");
}

TEST_F(LootWindow, UsesAnItemOnADoubleTapOnly) {
    player.GiveItem("bandages", 2);
    Health() = 50;
    player.Press(Key::Tab);
    for (const double pause : {0.3, 0.0}) {
        RunFor(0.3);
        player.ui.Press(Find<InventorySlot>()->GetObject());
        RunFor(pause);
        player.ui.Press(Find<InventorySlot>()->GetObject());
        EXPECT_EQ(inventory.GetItemTotalAmount("bandages"), pause > 0 ? 2 : 1);
    }
}

} // namespace
} // namespace kelmar
