/*
 * Works the equipment tab by its buttons and slots: paging, taking, sending back, and lending
 * windows to the HUD. SetUp opens the tab, so each test starts with the stash on screen. Helpers
 * look up the screen and the focused slot on each use, since focus moves with nearly every press.
 */
#include <gtest/gtest.h>

#include "content/items/items.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "shelter/windows/inventory_slot.h"
#include "shelter/windows/inventory_ui.h"
#include "shelter/windows/item_info_panel.h"
#include "support/shelter_screens.h"
#include "support/test_player.h"
#include "survivor/weapons/active_weapon.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar {
namespace {

class StashScreen : public testing::Test {
protected:
    void SetUp() override { OpenShelterTab(ui, ShelterTab::Equipment); }

    static ShelterStashUI& Screen() { return *Find<ShelterStashUI>(); }
    static InventorySlot& Focused() { return *Screen().ItemInfoPanel->focusInvSlot; }

    ShelterGame game;
    UiPlayer& ui = game.player.ui;
};

TEST_F(StashScreen, PagesThroughWhatCanBeCarriedAndRemembersTheFocus) {
    // The first focus falls on a weapon that cannot be taken, so its slot is faded and has no take
    // button.
    EXPECT_EQ(Focused().GetItem()->id, "waltherPP");
    EXPECT_FALSE(ui.IsShown("StashTakeButton") || ui.IsShown("PreviousPageButton"));
    EXPECT_FLOAT_EQ(Focused().GetObject().Get<ui::CanvasGroup>()->alpha, 0.35f);
    FocusInStash(ui, "glock17");
    EXPECT_TRUE(ui.CanPress("StashTakeButton"));

    ui.Press("NextPageButton");
    EXPECT_EQ(Focused().GetItem()->id, "acp45");
    EXPECT_EQ(Screen().grids[ShelterStashUI::AMMO].itemsParent->ChildCount(), 7);
    ui.Press("NextPageButton");
    EXPECT_EQ(TextOf(ui, "StashPage"), "Consumables");
    EXPECT_FALSE(ui.IsShown("NextPageButton"));

    // Closes on the last page. The tab comes back on the weapons page with the weapon focused
    // earlier, not with the ammunition focused since.
    CloseShelterMenu(ui);
    OpenShelterTab(ui, ShelterTab::Equipment);
    EXPECT_EQ(TextOf(ui, "StashPage"), "Weapons");
    EXPECT_EQ(Focused().GetItem()->id, "glock17");
}

TEST_F(StashScreen, TakesNoMoreThanItHoldsAndTakesItAllBack) {
    SetStash(game, {{"mm9", 70}});
    // Four takes ask for more than is there; the total has to stop at the 70 rounds in stock.
    for (int i = 0; i < 4; ++i) TakeFromStash(ui, "mm9");
    EXPECT_EQ(Inventory::instance->GetItemTotalAmount("mm9"), 70);
    EXPECT_EQ(Focused().GetStackSize(), 70);
    // Three takes but two weapons in hand: the second pistol is not handed out.
    for (const char* weapon : {"glock17", "glock17", "kitchenKnife"}) TakeFromStash(ui, weapon);
    EXPECT_EQ(game.player.Hands().ExportWeaponItems().size(), 2u);

    ui.Press("ClearAllWeaponsButton");
    // Sends back the first slot until the backpack is empty. The failure check ends the loop when
    // a press goes wrong, which would otherwise leave the item there and spin forever.
    while (!Inventory::instance->items.empty() && !HasFailure()) {
        game.RunFor(0.3);
        ui.Press(*Screen().InventoryUI->itemsParent->Child(0));
        ui.Press("StashSendBackButton");
    }
    EXPECT_FALSE(Screen().HasPlayerEquipment());
    EXPECT_EQ(ShelterStash().RequestAmount("mm9"), 70);
}

TEST_F(StashScreen, TakesOneStackForThreeQuickTaps) {
    // Far more than one stack, so that a shortage cannot be what limits the result.
    SetStash(game, {{"mm9", 200}});
    FocusInStash(ui, "mm9");
    game.RunFor(0.3);
    // Finds the slot again for every tap, so no reference is kept across a change to the grid.
    const auto slotOf = [](std::string_view id) -> const Object& {
        for (const Ref<InventorySlot>& slot :
             Screen().grids[ShelterStashUI::AMMO].itemsParent->GetAllInChildren<InventorySlot>())
            if (slot->GetItem()->id == id) return slot->GetObject();
        throw std::runtime_error("no slot");
    };
    const double start = Time::Now();
    for (int tap = 0; tap < 3; ++tap) ui.Press(slotOf("mm9"));
    // Guards the premise: taps spread over a longer time would say nothing about quick ones.
    ASSERT_LT(Time::Now() - start, 0.2) << "the taps were not quick";
    EXPECT_EQ(Inventory::instance->GetItemTotalAmount("mm9"), content::LoadItem("mm9")->maxStackSize);
    EXPECT_EQ(Focused().GetItem()->id, "mm9");
}

TEST_F(StashScreen, GivesTheHudItsWindowsBack) {
    const auto placeOf = [](Object& object) { return ui::Rectangle::Of(object).ScreenRect().min; };
    Object& panel = Screen().ItemInfoPanel->GetObject();
    Object& bar = Find<WeaponSlotsManager>()->GetObject();
    // Remembers the panel's place in the tab before the HUD borrows it. The same panel and weapon
    // bar serve both, so they must move out on closing and the panel must return to exactly this
    // spot.
    const Vec2 inTab = placeOf(panel);
    TakeFromStash(ui, "bandages");
    CloseShelterMenu(ui);
    EXPECT_TRUE(ui.IsShown("WeaponSlots"));
    EXPECT_NEAR(ui::Rectangle::Of(bar).ScreenRect().Center().x, 640, 1);

    // Outside the shelter menu the inventory offers to destroy an item, but none of the stash's
    // buttons.
    game.player.Press(Key::Tab);
    EXPECT_TRUE(ui.CanPress("DestroyButton"));
    EXPECT_FALSE(ui.IsShown("StashTakeButton") || ui.IsShown("StashSendBackButton"));
    game.player.Press(Key::Tab);

    OpenShelterTab(ui, ShelterTab::Equipment);
    EXPECT_EQ(placeOf(panel), inTab);
}

} // namespace
} // namespace kelmar
