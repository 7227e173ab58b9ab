/*
 * Checks loot from the dice to the player's hands: the rarity roll, the make-up and fall of air
 * drops, chests, the crates that dead players leave and car alarms. Contents travel as text, a
 * name, a bar, an amount and a space for each stack, which containers hold and the loot window
 * takes from. Most cases fill or place a container, open it, take something and then look at the
 * text left over, the layer and the moving parts. Removed objects are checked after a further
 * frame.
 */
#include "shelter/windows/loot.h"

#include <gmock/gmock.h>

#include "common/language/languages.h"
#include "common/language/multi_language_strings.h"
#include "content/items/items.h"
#include "support/log_capture.h"
#include "support/sound_log.h"
#include "support/zone_game.h"
#include "survivor/player/player_controller.h"
#include "zone/game/game_manager.h"
#include "zone/game/layers.h"
#include "zone/hud/minimap.h"
#include "zone/loot/car_container.h"
#include "zone/loot/contents_string.h"
#include "zone/loot/dynamic_container.h"
#include "zone/loot/item_loot.h"
#include "zone/loot/item_loot_manager.h"
#include "zone/loot/loot_table.h"
#include "zone/radiation/plane.h"

namespace kelmar {
namespace {

Loot& Window() {
    // The window may be inactive while nothing is open, so inactive objects are searched too.
    return *Find<Loot>(Search::IncludeInactive);
}

// A container is open to the player just while it is on an interactable layer; being in use takes
// it off.
bool IsFree(const Lootable& container) {
    return container.GetObject().IsOnLayer(Layers::interactableMask);
}

// Replaces the contents of the first chest of the wanted kind, so a case knows exactly what it
// will find. It throws when there is none, so it doesn't return without a chest.
GenericContainer& FindChest(bool destroyable, std::string contents) {
    for (const Ref<GenericContainer>& chest : FindAll<GenericContainer>()) {
        if (chest->isDestroyable != destroyable) continue;
        chest->itemsInContainer = std::move(contents);
        return *chest;
    }
    throw std::runtime_error("no such chest was filled");
}

/// "W" for a weapon, "a" for ammunition, "c" for a consumable and "k" for a melee weapon, one for each stack.
std::string Outline(std::string_view contents) {
    std::string outline;
    for (const Inventory::ItemSlot& stack : ContentsString::Read(contents)) {
        // Generated stacks are expected to be full, so this helper doesn't suit the contents of a
        // chest that was partly used.
        EXPECT_EQ(stack.amount, stack.item->maxStackSize);
        if (const auto* weapon = dynamic_cast<const Weapon*>(stack.item.get()))
            outline += weapon->weaponType == Weapon::WeaponType::Knife ? 'k' : 'W';
        else
            outline += stack.item->type == Item::Type::Ammo ? 'a' : 'c';
    }
    return outline;
}

TEST(LootRoll, OneRollDecidesAllFourRarities) {
    TestGame game;
    LootTable table;
    for (const Item::Rarity rarity : EnumValues<Item::Rarity>()) {
        Item item;
        item.rarity = rarity;
        table.items.push_back(MakeAsset(item));
    }
    const ItemLootManager::LootBuckets buckets(table);

    constexpr int ROLLS = 100'000;
    std::array<int, 5> bySize{};
    for (int i = 0; i < ROLLS; ++i) {
        const ItemLootManager::Items items = buckets.GenerateItems(1.8f);
        // The table holds one item per rarity in order, so a result must be the first few of them:
        // a roll that yields the third also yields the first two. Separate rolls would leave gaps.
        ASSERT_TRUE(std::equal(items.begin(), items.end(), table.items.begin()));
        ++bySize.at(items.size());
    }
    // Indexed by how many items came, from none to four, and adding up to 100. Over 100,000 rolls
    // the 55 per cent share has a standard deviation of about 0.16, so the tolerance of 0.5 is
    // some three of them.
    const std::array perCent{55, 27, 5, 11, 2};
    for (size_t size = 0; size < bySize.size(); ++size) EXPECT_NEAR(bySize[size] * 100.0 / ROLLS, perCent[size], 0.5);
}

TEST(AirDrop, HoldsMoreInLaterRoundsAndForLargerSquads) {
    ArenaGame game;
    ItemLootManager& manager = *Find<ItemLootManager>();
    EXPECT_EQ(Outline(manager.GenerateExpeditionAirDropItems()), "WaaaWaaa");
    EXPECT_THAT(Outline(manager.GenerateHordeAirDropItems(1, 1)), testing::MatchesRegex("WaaaaWaaaaca{2,4}k"));
    EXPECT_THAT(Outline(manager.GenerateHordeAirDropItems(2, 3)), testing::MatchesRegex("(Wa{4,8}){6}ca{2,8}"));

    // The tier rises with the round but stays inside the list: round 40 gets index 1 of two tables
    // and index 0 of one.
    for (const auto& [round, length, tier] :
         {std::array{1, 4, 0}, {2, 4, 1}, {5, 4, 2}, {10, 5, 3}, {40, 2, 1}, {40, 1, 0}})
        EXPECT_EQ(ItemLootManager::GetHordeLootTableIndex(round, length), tier) << round << " of " << length;
    EXPECT_EQ(ItemLootManager::CreateItemRange(content::LoadItem("mm9"), 80).size(), 20u);
    EXPECT_EQ(ItemLootManager::CreateItemRange(content::LoadItem("m26"), 80).size(), 10u);

    // The shortened list offers no ammunition for these weapons; they must still be dropped, just
    // without it.
    manager.hordeAmmoLT.resize(2);
    EXPECT_EQ(Outline(manager.GenerateExpeditionAirDropItems()), "WW") << "without ammunition to be found";
}

TEST(AirDrop, FallsFromUnderItsAircraftAndIsMarkedUntilEmptied) {
    ArenaGame game;
    const Ref<Minimap> map = GameManager::instance->minimap;
    Find<ItemLootManager>()->PlaceAirDrop();
    const Ref<DynamicContainer> container = Find<DynamicContainer>();
    const Ref<Object> crate = container->GetObject().Parent();
    // The spot on the ground under the crate, kept to check that it comes straight down.
    const Vec3 point = Horizontal(crate->Position());
    EXPECT_EQ(container->refNumber, 1'000'001);

    // The marker is off at 10.6 s and on at 10.8 s, which pins the release between them. The crate
    // is then at about 50 m after 20.8 s and on the ground by 35.8 s.
    game.RunFor(10.6);
    EXPECT_FALSE(map->airDropIcon->GetObject().IsActiveSelf());
    game.RunFor(0.2);
    EXPECT_TRUE(map->airDropIcon->GetObject().IsActiveSelf());
    EXPECT_LT(Distance(Find<Plane>()->GetObject().Position(), crate->Position()), 25);
    game.RunFor(1);
    EXPECT_TRUE(game.player.ui.Reads(Languages::Language->AirdropReleased));
    game.RunFor(9);
    EXPECT_NEAR(crate->Position().y, 50, 1);
    game.RunFor(15, TestGame::LONG_FRAME);
    EXPECT_LT(Distance(crate->Position(), point), 0.01f);

    Open(*container);
    while (Window().itemLootFocus) Window().Take();
    game.RunFrames(1);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(map->airDropIcon->GetObject().IsActiveSelf());
}

TEST(AirDrop, GoesOnlyWhereNobodyStands) {
    ArenaGame game;
    LogCapture log;
    const std::vector<Ref<Object>> points = FindAllByTag("AirDropPoint");
    game.player.PlaceAt(points[0]->Position());
    // The player blocks the first point and an infected 3 m away blocks each of the others, so no
    // point is left for the drop.
    for (size_t i = 1; i < points.size(); ++i)
        SpawnInfected(content::InfectedType::Shambler, points[i]->Position() + FORWARD * 3.0f);
    game.RunFrames(2);
    Find<ItemLootManager>()->PlaceAirDrop();
    EXPECT_TRUE(log.Contains("No hay espacio para emplazarlo"));
    EXPECT_FALSE(Find<DynamicContainer>());
}

TEST(Container, KeepsWhatIsLeftAndCanBeOpenedAgainAfterTwoSeconds) {
    ArenaGame game;
    GenericContainer& chest = FindChest(false, "mm9|12 glock17|1 fuel|2 ");
    const Object& lid = *chest.slots[0].slot;
    const Object& drawer = *chest.slots[1].slot;
    // 1.3 m to the north and turned to 180, so that the chest is in reach and straight ahead.
    game.player.PlaceAt(Horizontal(chest.GetObject().Position()) + FORWARD * 1.3f, 180);
    ASSERT_TRUE(OpenByHand(game, game.player, chest));
    EXPECT_FALSE(IsFree(chest));
    EXPECT_NEAR(Angle(lid.LocalRotation(), Quat()), 100, 0.1f);
    EXPECT_EQ(drawer.LocalPosition().z, 0.3f);

    // Takes the last stack, the fuel; the two before it keep their order in the text.
    Window().Take();
    Window().CloseInventory();
    EXPECT_EQ(Inventory::instance->GetItemTotalAmount("fuel"), 2);
    EXPECT_EQ(chest.itemsInContainer, "mm9|12 glock17|1 ");
    EXPECT_EQ(Angle(lid.LocalRotation(), Quat()), 0);
    EXPECT_EQ(drawer.LocalPosition().z, 0);
    // Closing shuts the lid and drawer at once, but the chest is free again only after 2 s: not at
    // 1.9 s, but at 2.1 s.
    game.RunFor(1.9);
    EXPECT_FALSE(IsFree(chest));
    game.RunFor(0.2);
    EXPECT_TRUE(IsFree(chest));
}

TEST(Container, StaysOpenOrGoesOnceEmptied) {
    ArenaGame game;
    for (const bool destroyable : {false, true}) {
        const Ref<GenericContainer> chest = FindChest(destroyable, "mm9|12 ");
        const Ref<Object> drawer = chest->slots[1].slot;
        Open(*chest);
        Window().TakeAll();
        game.RunFrames(1);
        EXPECT_FALSE(chest);
        // An ordinary chest loses its container component and stays standing with the drawer out,
        // while a destroyable one goes with its parts, for which -1 stands here.
        EXPECT_EQ(drawer ? drawer->LocalPosition().z : -1, destroyable ? -1 : 0.3f);
    }
}

TEST(Container, IsLetGoOfWhenItOrThePlayerGoes) {
    ArenaGame game;
    GenericContainer& doomed = FindChest(true, "mm9|12 ");
    Open(doomed);
    doomed.GetObject().Parent()->Destroy();
    game.RunFrames(2);
    // The window outlasts the container that it showed, so movement stays off.
    EXPECT_FALSE(PlayerController::allowMovement) << "the window still holds the player";

    GenericContainer& chest = FindChest(false, "mm9|12 fuel|2 ");
    Open(chest);
    Window().Take();
    KillLocalPlayer();
    // Long enough for the chest to be freed and for the dead player's crate to come to rest. The
    // fuel taken before death is in that crate, and the chest keeps the rest.
    game.RunFor(3.5);
    EXPECT_TRUE(IsFree(chest));
    EXPECT_EQ(chest.itemsInContainer, "mm9|12 ");

    const Ref<DynamicContainer> crate = Find<DynamicContainer>();
    EXPECT_EQ(crate->itemsInContainer, "fuel|2 ");
    EXPECT_EQ(crate->refNumber, 100'000);
    EXPECT_NEAR(crate->GetObject().Position().y, 0, 0.05f);
}

TEST(DropCrate, HoldsTheWeaponsOfTheDeadAndWhatIsLoadedInThem) {
    ArenaGame game;
    game.player.GiveWeapon("glock17", 7);
    TestPlayer::GiveItem("mm9", 12);
    KillLocalPlayer();
    game.RunFor(1);
    const Ref<DynamicContainer> crate = Find<DynamicContainer>();
    ASSERT_TRUE(crate);
    // The 7 loaded rounds follow their weapon as a stack of their own and are not added to the 12
    // carried.
    EXPECT_EQ(crate->itemsInContainer, "mm9|12 glock17|1 mm9|7 ");
}

TEST(DropCrate, DoesNotStartBelowTheGround) {
    ArenaGame game;
    // Given 1.2 m below the ground, the crate has to end up on it, where it can be reached and
    // opened by hand.
    Find<ItemLootManager>()->PlacePlayerDrop("fuel|2 ", {30, -1.2f, 60}, 0);
    game.RunFor(3.5);
    DynamicContainer& crate = *Find<DynamicContainer>();
    EXPECT_NEAR(crate.GetObject().Position().y, 0, 0.05f);
    ASSERT_TRUE(PlaceBeside(game.player, crate));
    EXPECT_TRUE(OpenByHand(game, game.player, crate));
}

TEST(Car, AnAlarmTakesALockPickOrSounds) {
    ArenaGame game;
    SoundLog sounds(TheWorld());
    CarContainer& car = *Find<CarContainer>();
    game.player.PlaceAt(Horizontal(car.GetObject().Position()) + FORWARD * 2.0f);
    car.ActivateAlarm();
    TestPlayer::GiveItem("lockPicks", 1);

    // The first opening uses up the one lock pick: no sound, and the alarm stays set. The second
    // finds none left, so the alarm sounds once and is spent.
    for (const int alarms : {0, 1}) {
        Open(car);
        EXPECT_TRUE(car.carLOD1->Child(1)->IsActive());
        // Waits until the clip is over, so that an alarm set off by this opening has run its
        // course.
        game.RunFor(car.carAlarmClip->length + 0.1f);
        EXPECT_FALSE(Inventory::instance->IsItemAvailable("lockPicks"));
        EXPECT_EQ(sounds.Count(car.carAlarmClip->name), alarms);
        EXPECT_EQ(car.alarmActive, alarms == 0);
        Window().CloseInventory();
        game.RunFrames(1);
    }
}

} // namespace
} // namespace kelmar
