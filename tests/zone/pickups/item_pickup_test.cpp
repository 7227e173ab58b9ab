/*
 * Lets a player take from a pickup that holds more than the inventory has room for, and checks
 * that what was not taken stays in the pickup.
 */
#include "zone/pickups/item_pickup.h"

#include <gtest/gtest.h>

#include "content/weapons/weapons.h"
#include "support/open_ground.h"
#include "survivor/items/inventory.h"

namespace kelmar {
namespace {

TEST(ItemPickup, GivesAStackAtATimeAndKeepsTheRest) {
    OpenGroundGame game;
    const Vec3 place = OpenGroundGame::MIDDLE + FORWARD * 1.5f;
    const Ref<ItemPickup> rounds = Instantiate(content::PickupPath("mm9"), {.position = place})->Get<ItemPickup>();
    const int stack = rounds->item->maxStackSize;
    // With a space of 1 the first press takes a full stack and the second takes nothing, which
    // leaves 7 for when the space grows to 2.
    rounds->amount = stack + 7;
    Inventory& inventory = *Inventory::instance;
    inventory.space = 1;

    ASSERT_TRUE(game.player.AimAt(place));
    game.player.Press(Key::E);
    game.player.Press(Key::E);
    EXPECT_EQ(inventory.GetItemTotalAmount("mm9"), stack);
    EXPECT_EQ(rounds->amount, 7);

    inventory.space = 2;
    game.player.Press(Key::E);
    EXPECT_EQ(inventory.GetItemTotalAmount("mm9"), stack + 7);
    EXPECT_FALSE(rounds);
}

} // namespace
} // namespace kelmar
