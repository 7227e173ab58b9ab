/*
 * Opens a container in the arena and checks how its goods move into the backpack, when the windows
 * close, and that the pickup log stays readable beside them. Contents are written as text, each
 * entry being id, bar, count and a space, and must be set before the container is opened. The
 * second fixture repeats its test for several screen sizes and walks through every language in
 * each.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "content/items/items.h"
#include "shelter/stash/resources_helper.h"
#include "shelter/windows/inventory_slot.h"
#include "support/ui_player.h"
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

    // A handle that turns false when the container is destroyed, which is how a test sees that an
    // emptied one is gone.
    Ref<Lootable> chest = Find<GenericContainer>();
    Inventory& inventory = *Inventory::instance;
};

TEST_F(LootWindow, TakesAllButWeaponsAndClosesWithTheLastPickup) {
    OpenWith("ak47|1 food|1 wire|2 bandages|1 ");
    player.ui.Press("TakeAllButton");
    // Food, wire and bandages are taken. The rifle stays behind, so the window remains open, but
    // without the button for taking all.
    EXPECT_EQ(inventory.items.size(), 3u);
    EXPECT_FALSE(player.ui.IsShown("TakeAllButton"));
    EXPECT_FALSE(player.ui.IsShown("SmallMap"));

    // Takes the rifle, the last thing inside: both windows close, the map returns and the
    // container disappears.
    player.ui.Press("TakeButton");
    EXPECT_FALSE(player.ui.IsShown("LootWindow"));
    EXPECT_FALSE(player.ui.IsShown("PlayerInventory"));
    EXPECT_TRUE(player.ui.IsShown("SmallMap"));
    EXPECT_FALSE(chest);
}

TEST_F(LootWindow, LeavesInTheContainerWhatAFullBackpackCannotStack) {
    inventory.space = 1;
    // Leaves room for ten rounds in the only slot. Of the 25 in the container ten fit and 15
    // remain; the second press must not change that.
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
    // Two taps 0.3 seconds apart use nothing, so both bandages are left; two taps without a pause
    // use one.
    for (const double pause : {0.3, 0.0}) {
        // Keeps the first tap of a round from pairing with the last tap of the round before.
        RunFor(0.3);
        player.ui.Press(Find<InventorySlot>()->GetObject());
        RunFor(pause);
        player.ui.Press(Find<InventorySlot>()->GetObject());
        EXPECT_EQ(inventory.GetItemTotalAmount("bandages"), pause > 0 ? 2 : 1);
    }
}

/// With the loot window and the inventory open, on each screen that the game is laid out for.
class LootLog : public testing::TestWithParam<PixelSize>, protected ArenaGame {
protected:
    // The screen size has to be known when the game is built, so the test parameter is handed to
    // the base here.
    LootLog() : ArenaGame(GameMode::Mode::Expedition, 1, {.screenSize = GetParam()}) {}

    /// Every log line is shown whole, on the screen, and over none of the windows nor the weapon bar.
    void ExpectLogClear() {
        // Strict comparisons, so boxes that merely share an edge do not overlap: one ending at x =
        // 100 and one starting there are clear of each other.
        const auto overlap = [](const Rect& a, const Rect& b) {
            return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        };
        const Object& log = *FindByName("LogConsole");
        std::vector<Ref<Object>> lines;
        for (Object* line : log.Children())
            if (line->IsActiveSelf()) lines.emplace_back(*line);
        // The log must be full, or a gap between it and the windows would prove little.
        EXPECT_EQ(lines.size(), 10u);
        const Rect screen{{0, 0}, GetParam().ToVec2()};
        for (const char* name : {"LootWindow", "Inventory", "ItemInfoPanel", "WeaponSlots"}) {
            const Ref<Object> window = player.ui.Find(name);
            // A window that is not shown could not be covered, so its absence ends the check as a
            // failure.
            ASSERT_TRUE(window) << name << " is not shown";
            const Rect box = ui::Rectangle::Of(*window).ScreenRect();
            for (const Ref<Object>& line : lines) {
                const Rect drawn = ui::Rectangle::Of(*line).ScreenRect();
                EXPECT_FALSE(overlap(drawn, box)) << line->Get<ui::Text>()->ShownText() << " over " << name;
                // The far corner is pulled in by one, so that a line ending exactly at the
                // screen's edge still counts as inside.
                EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max - 1.0f));
            }
        }
        EXPECT_EQ(LabelFaults(log), std::vector<std::string>{});
    }

    Ref<Lootable> chest = Find<GenericContainer>();
};

TEST_P(LootLog, KeepsClearOfTheItemWindowsInEveryLanguage) {
    // The weapons keep the window open once everything else is taken, which fills the log.
    chest->itemsInContainer =
        "colt1911|1 r870|1 acp45|40 gauge12|16 bandages|5 painkillers|2 adrenalineInjector|1 "
        "food|3 batteries|2 electronicParts|1 chemicals|2 lockPicks|1 ";
    Open(*chest);
    RunFrames(2);
    // Twelve entries less the two weapons make ten pickups, the ten lines that the check counts.
    ASSERT_TRUE(player.ui.Press("TakeAllButton"));
    ExpectLogClear();

    // Then the ten longest names of each language, each with as many as a stack holds.
    std::vector<Asset<Item>> carried = ResourcesHelper::GetAllItems().InOrder();
    std::erase_if(carried, [](const Asset<Item>& item) { return item->type == Item::Type::Weapon; });
    for (int language = 0; language < Languages::COUNT; ++language) {
        SCOPED_TRACE(language);
        RunFor(3.1);
        GlobalSettings::instance->Languages->SetLanguage(language);
        // Sorts by the name in the language just set, so the switch must come first. Length is the
        // string's size, not its drawn width; the fit itself is judged by ExpectLogClear.
        std::ranges::sort(carried, std::greater{},
                          [](const Asset<Item>& item) { return Languages::Language->GetString(item->id).size(); });
        // Empties the backpack so that ten full stacks are picked up anew and logged in this
        // language.
        Inventory::instance->items.clear();
        for (size_t i = 0; i < 10; ++i) player.GiveItem(carried[i]->id, carried[i]->maxStackSize);
        RunFrames(1);
        ExpectLogClear();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LootLog,
                         testing::Values(PixelSize{800, 450}, PixelSize{1280, 720}, PixelSize{2560, 1080}),
                         [](const auto& screen) {
                             // Names each run after its size, such as 1280x720, so a failure tells
                             // which screen it happened on.
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

} // namespace
} // namespace kelmar
