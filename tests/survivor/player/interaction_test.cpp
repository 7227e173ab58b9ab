/*
 * Checks what the interaction key and the throw key do, depending on what is under the crosshair
 * and how long the key is held. The pickup and container tests place an object ahead, aim at it
 * and press the key, then look at the object, the HUD or the amounts carried. The throwing test
 * needs no target and tells its outcomes apart by the selected item and isThrowing.
 */
#include <gtest/gtest.h>

#include "common/widgets/ui_helper.h"
#include "content/weapons/weapons.h"
#include "content/zone/placing.h"
#include "support/open_ground.h"
#include "survivor/items/inventory.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/throwables/object_launcher.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/hud/ui_manager.h"
#include "zone/loot/generic_container.h"
#include "zone/pickups/item_pickup.h"

namespace kelmar {
namespace {

class Interaction : public testing::Test, public OpenGroundGame {
protected:
    /// Under the crosshair; it takes a second to open.
    void FaceAChest() {
        const Template chest{
            "Chest", [](Object& root) {
                content::MakeContainer(root, {.box = {{-0.5f, 0, -0.3f}, {0.5f, 1, 0.3f}}}).itemsInContainer = "mm9|5 ";
            }};
        const Object& placed = Instantiate(chest, {.position = MIDDLE + FORWARD * 1.5f});
        // Aims at half the chest's height. A failed ASSERT here leaves only this helper and not
        // the test that called it.
        ASSERT_TRUE(player.AimAt(placed.Position() + UP * 0.5f));
        ASSERT_EQ(hud.lastHandlerTag, Tags::ITEM_LOOT);
    }

    static int Carried(std::string_view id) { return Inventory::instance->GetItemTotalAmount(id); }

    UIManager& hud = *Find<UIManager>();
};

TEST_F(Interaction, PicksUpTheWeaponOrAmmunitionUnderTheCrosshairInAnyStance) {
    struct Case {
        const char* id;
        int pose;
        float metres;
        bool isTaken;
    };
    // The two mm9 cases put the limit of reach between 2 and 3 metres. Fuel stays on the ground
    // even at 1.5, so the distance is not what stops it.
    for (const Case& each : {Case{"ak47", PlayerAnimator::POSE_UP, 1.5f, true},
                             {"mm9", PlayerAnimator::POSE_UP, 2, true},
                             {"mm9", PlayerAnimator::POSE_UP, 3, false},
                             {"fuel", PlayerAnimator::POSE_UP, 1.5f, false},
                             {"mm762", PlayerAnimator::POSE_CROUCH, 1.5f, true}}) {
        player.TakeStance(each.pose);
        // The Ref turns false once its object is destroyed, which is how the test sees that the
        // pickup was taken.
        const Ref<Object> pickup =
            Instantiate(content::PickupPath(each.id), {.position = MIDDLE + FORWARD * each.metres});
        EXPECT_TRUE(player.AimAt(pickup->Position()));
        player.Press(Key::E);
        EXPECT_EQ(!pickup, each.isTaken) << each.id << " at " << each.metres;
        // A pickup that was left lying has to go, or it would be in the way of the next case.
        if (pickup) pickup->Destroy();
    }
    EXPECT_EQ(player.HeldWeapon().weapon->id, "ak47");
    EXPECT_GT(Carried("mm9"), 0);
}

TEST_F(Interaction, OpensAContainerByHoldingAndStandsStillUntilItIsClosed) {
    FaceAChest();
    player.Press(Key::E, 0.8);
    // The two holds add up to 1.6 seconds, more than the chest needs, yet neither is long enough
    // alone.
    player.Press(Key::E, 0.8);
    EXPECT_FALSE(UIHelper::GetState(hud.playerLoot)) << "each hold starts afresh";

    player.Press(Key::E, 1.1);
    EXPECT_TRUE(UIHelper::GetState(hud.playerLoot));
    EXPECT_TRUE(UIHelper::GetState(hud.playerInventoryCanvas));
    player.Press(Key::S, 0.5);
    EXPECT_LT(Length(Place()), 0.01f);

    player.Press(Key::Tab);
    EXPECT_FALSE(UIHelper::GetState(hud.playerLoot));
    player.Press(Key::S, 0.5);
    EXPECT_GT(Length(Place()), 0.3f);
}

TEST_F(Interaction, LettingGoOfAHalfOpenedContainerThrowsNothing) {
    player.GiveItem("m26", 1);
    FaceAChest();
    player.Press(Key::E, 0.6);
    EXPECT_FALSE(player.Hands().isThrowing);
    // A throw could still start late, so a second passes before the grenade is counted.
    RunFor(1);
    EXPECT_EQ(Carried("m26"), 1);
}

TEST_F(Interaction, TheThrowKeySelectsChargesOrThrowsByHowLongItIsHeld) {
    player.GiveItem("m26", 2);
    player.GiveItem("landmine01", 1);
    const auto selected = [&] { return player.Controller().objectLauncher->item->id; };
    // The item given first is the one selected.
    ASSERT_EQ(selected(), "m26");
    player.Press(Key::G, 0.1);
    EXPECT_EQ(selected(), "landmine01");
    // A quarter of a second is too long for a tap, which selects, and too short for a throw, so
    // nothing happens.
    player.Press(Key::G, 0.25);
    EXPECT_EQ(selected(), "landmine01");
    EXPECT_FALSE(player.Hands().isThrowing);

    player.Press(Key::G, 0.4);
    // The throw outlasts the key press, so the mine is counted only once the hands are free again.
    EXPECT_TRUE(RunUntil([&] { return !player.Hands().isThrowing; }, 3));
    EXPECT_EQ(Carried("landmine01"), 0);

    // A full charge goes off by itself, and only once.
    player.Hold(Key::G);
    RunFor(1.4);
    EXPECT_FALSE(player.Hands().isThrowing);
    RunFor(0.2);
    EXPECT_TRUE(player.Hands().isThrowing);
    RunFor(4.5);
    EXPECT_EQ(Carried("m26"), 1);
}

} // namespace
} // namespace kelmar
