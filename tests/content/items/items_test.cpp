/*
 * Checks the item data as a whole: records, market prices, loot tables, weapon models and the
 * reports for faulty rows. ItemWorld registers the tables, sounds and items, after which the Load
 * functions and Use<Tables>() find them. Several tests read the market into a map and take out
 * what they meet, so that the remainder shows what was missed. The economy test combines loot and
 * prices into an expected income.
 */
#include "content/items/items.h"

#include <cstring>

#include <gtest/gtest.h>

#include "content/items/bolt_controller.h"
#include "content/items/loot_tables.h"
#include "content/items/weapon_model.h"
#include "content/sounds/sounds.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/files.h"
#include "platform/core/tables.h"
#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"
#include "support/temp_folder.h"
#include "support/test_world.h"
#include "survivor/items/weapon.h"
#include "zone/loot/loot_table.h"

namespace kelmar::content {
namespace {

struct Price {
    int buy = 0;
    int sell = 0;
    int unlockLevel = 0;
    KELMAR_FIELDS(buy, sell, unlockLevel)
};
using Market = std::map<std::string, Price>;

struct ItemWorld : TestWorld {
    // The tables can be replaced, which lets a test bring a folder with a faulty row.
    explicit ItemWorld(const Tables& tables = Tables::BesideProgram()) {
        world.Provide<Tables>(tables);
        AddSounds(world.GetResources());
        AddItems(world.GetResources());
    }
};

Market ReadMarket() {
    return Use<Tables>().Read<Market>("backend/market.json");
}

std::vector<Asset<Weapon>> Firearms() {
    std::vector<Asset<Weapon>> weapons = LoadAll<Weapon>(Item::WEAPON_FOLDER);
    std::erase_if(weapons, [](const auto& weapon) { return weapon->weaponType == Weapon::WeaponType::Knife; });
    return weapons;
}

/// Whether a line along z through `at` meets the mesh ahead of that point.
bool StandsAhead(const Mesh& mesh, Vec3 at) {
    // Seen along z, the point is inside a triangle when the cross products of neighbouring
    // corners, taken relative to the point, have the same sign. Corners (-1, -1), (1, -1) and (0,
    // 1) give 2, 1 and 1, so the origin is inside. A point exactly on an edge gives 0 and counts
    // as a miss. Depth is judged by the first corner alone.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The remainder closes the triangle: corner(3) is corner(0) again, which side(2) needs.
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n % 3]].position - at; };
        const auto side = [&](size_t n) { return Cross(corner(n), corner(n + 1)).z; };
        if (corner(0).z > 0 && side(0) * side(1) > 0 && side(1) * side(2) > 0) return true;
    }
    return false;
}

TEST(Items, TheCatalogueAndTheMarketHoldTheSameItems) {
    const ItemWorld items;
    Market market = ReadMarket();
    EXPECT_EQ(market.size(), 62u);

    // Indexed by Item::Type, so the order here must be that of the enum.
    const std::array folders{Item::WEAPON_FOLDER, Item::AMMO_FOLDER, Item::CONSUMABLE_FOLDER, Item::RESOURCE_FOLDER};
    for (const Item::Type type : EnumValues<Item::Type>())
        for (const Asset<Item>& item : LoadAll<Item>(folders[static_cast<size_t>(type)])) {
            SCOPED_TRACE(item->id);
            EXPECT_EQ(item->type, type);
            EXPECT_GT(LoadItemMesh(item->id)->TriangleCount(), 100u);
            EXPECT_GT(item->icon->GetPicture()->width, 0);
            // These two have a record but no price.
            if (item->id == "m26" || item->id == "landmine01") continue;

            // Taking the price out makes a second item with the same id fail the next check, and
            // leaves in the map only prices without a record.
            const auto price = market.extract(item->id);
            ASSERT_TRUE(price);
            EXPECT_GT(price.mapped().sell, 0);
            EXPECT_LT(price.mapped().sell, price.mapped().buy);
        }
    EXPECT_TRUE(market.empty()) << market.begin()->first << " has a price but no record";
    EXPECT_FALSE(LoadItem("../n18"));
}

TEST(Items, EveryFirearmFindsItsAmmunitionWhereTheAirDropsLookForIt) {
    const ItemWorld items;
    const Market market = ReadMarket();
    const std::vector<Asset<Item>>& dropped = LoadAirDropTables()->hordeAmmoLT[2]->items;
    EXPECT_EQ(Firearms().size(), 31u);
    for (const Asset<Weapon>& weapon : Firearms()) {
        // The names of the ammunition enum double as item ids.
        const Asset<Item> ammo = LoadItem(EnumName(weapon->ammoType));
        // The cast also rejects an id that belongs to an item of another kind.
        ASSERT_TRUE(std::dynamic_pointer_cast<const Ammo>(ammo)) << weapon->id;
        EXPECT_GT(std::ranges::count(dropped, ammo), 0) << weapon->id;
        // Ammunition must be on sale no later than the weapon that needs it.
        EXPECT_LE(market.at(ammo->id).unlockLevel, market.at(weapon->id).unlockLevel) << weapon->id;
    }
}

TEST(Items, EveryItemCanBeFoundAndEveryTableHoldsSomethingCommon) {
    const ItemWorld items;
    Market unfound = ReadMarket();
    for (const LootKind kind : EnumValues<LootKind>())
        for (const Danger danger : EnumValues<Danger>()) {
            const std::vector<Asset<Item>>& table = LoadLootTable(kind, danger)->items;
            // Most rolls reach only the common bucket, and a container that rolls nothing is removed.
            EXPECT_TRUE(
                std::ranges::any_of(table, [](const auto& item) { return item->rarity == Item::Rarity::Common; }))
                << EnumName(kind) << ' ' << EnumName(danger);
            // Erasing an id that is absent does nothing, so items in several tables or without a
            // price are fine.
            for (const Asset<Item>& item : table) unfound.erase(item->id);
        }
    for (const auto& [id, price] : unfound) ADD_FAILURE() << id << " is in no container";
}

TEST(Economy, DangerPaysAndARunPaysForItselfSeveralTimesOver) {
    const ItemWorld items;
    const Market market = ReadMarket();
    // What the trader pays for the average container that was not removed for rolling nothing.
    const auto worth = [&](LootKind kind, Danger danger) {
        // Chances by rarity, from Common on. They add up to more than 1 because one roll can reach
        // several buckets: of 45 rolls that give anything, all reach the first and 18 also the
        // second.
        constexpr std::array CHANCES{45 / 45.0, 18 / 45.0, 13 / 45.0, 2 / 45.0};
        double total = 0;
        for (const Item::Rarity rarity : EnumValues<Item::Rarity>()) {
            double sum = 0, count = 0;
            for (const Asset<Item>& item : LoadLootTable(kind, danger)->items) {
                if (item->rarity != rarity) continue;
                ++count;
                // A stack is taken as the mean of 1 and its maximum: with a maximum of 5 and a
                // sale price of 10 it is worth 10 * 6 / 2 = 30. Ammunition adds nothing but is
                // counted above, so it lowers the average of its bucket.
                if (item->type != Item::Type::Ammo) sum += market.at(item->id).sell * (1 + item->maxStackSize) / 2.0;
            }
            // A table without items of this rarity would otherwise divide 0 by 0.
            if (count > 0) total += CHANCES[static_cast<size_t>(rarity)] * sum / count;
        }
        return total;
    };

    double average = 0;
    for (const LootKind kind : EnumValues<LootKind>()) {
        EXPECT_GT(worth(kind, Danger::High), worth(kind, Danger::Low)) << EnumName(kind);
        average += worth(kind, Danger::Medium) / ENUM_COUNT<LootKind>;
    }
    constexpr int CONTAINERS_OPENED = 15, ROUNDS_FIRED = 150, FUEL_BURNT = 2;
    // Rounds are charged at the price of buying them, fuel at what it would have fetched when
    // sold.
    const double cost = ROUNDS_FIRED * market.at("mm556").buy + FUEL_BURNT * market.at("fuel").sell;
    EXPECT_GT(CONTAINERS_OPENED * average, 3 * cost);
    EXPECT_LT(CONTAINERS_OPENED * average, 8 * cost);
}

TEST(WeaponModels, SightsAreClearAndTheFrontPostEndsOnTheLine) {
    const ItemWorld items;
    for (const Asset<Weapon>& weapon : Firearms()) {
        SCOPED_TRACE(weapon->id);
        const WeaponModel& model = *LoadWeaponModel(weapon->name);
        const Mesh& mesh = *LoadItemMesh(weapon->id);
        // The line from the eye to the rear sight must run straight ahead, with hardly any tilt.
        EXPECT_LT(Angle(model.rearSight - model.aimEye, FORWARD), 0.05f);
        // Just below the line of sight the ray must meet the gun. The small step sideways keeps it
        // off edges at x = 0, which StandsAhead would miss.
        EXPECT_TRUE(StandsAhead(mesh, model.aimEye + Vec3{0.0001f, -0.0003f, 0}));
        // Slightly above the line the view must be free, except on weapons with a zoom, where
        // something has to stand there. Together the two rays place the top of the post within
        // 0.0013.
        EXPECT_EQ(StandsAhead(mesh, model.aimEye + Vec3{0.0001f, 0.001f, 0}), weapon->scopeZoom > 0);
        EXPECT_NEAR(model.muzzle.z, model.bounds.max.z, 0.005f);
        if (weapon->weaponType != Weapon::WeaponType::Pistol) {
            EXPECT_LE(model.leftGrip.position.z - model.butt.z, 0.585f) << "beyond the left arm's reach";
        }
    }
}

TEST(WeaponModels, HaveTheChildrenAndTheStateThatShootingLooksUp) {
    ItemWorld items;
    for (const Asset<Weapon>& weapon : Firearms()) {
        SCOPED_TRACE(weapon->id);
        Object& root = items.world.Create(weapon->name);
        AddWeaponModel(root, *LoadWeaponModel(weapon->name));
        for (const char* child : {"RaycastOrigin", "AimEye", "RearSight"}) EXPECT_TRUE(root.FindChild(child)) << child;
        EXPECT_EQ(root.FindChild("Effects")->ChildCount(), 2);
        // Shotguns, and no other firearms, go without a "magazine" child.
        EXPECT_EQ(!root.FindChild("magazine"), weapon->weaponType == Weapon::WeaponType::Shotgun);
        EXPECT_TRUE(LoadBoltController(weapon->name)->FindState(0, "bolt_" + weapon->name));
    }
}

TEST(ItemTables, AWrongRowIsReportedWithItsFileAndField) {
    struct Case {
        const char *file, *right, *wrong, *report;
    };
    // Each case spoils one file and names the row and field that the error must begin with. "m26"
    // is the id of an item, but not of ammunition; the empty replacement removes a whole field.
    for (const Case& each : {
             Case{"items/firearms.json", "\"acp380\"", "\"acp38\"", "[0].ammoType"},
             Case{"items/firearms.json", "\"acp380\"", "\"m26\"", "[0].ammoType"},
             Case{"items/firearms.json", "\"fireRate\":460,", "", "[1].fireRate"},
             Case{"items/resources.json", "\"tools\"", "\"wire\"", "[3].id"},
             Case{"loot/air_drops.json", "\"mp7\"", "\"katana\"", "expedition[0]"},
             Case{"loot/containers.json", "\"glass\"", "\"grass\"", "Kitchen.Low[3]"},
         }) {
        const TempFolder folder;
        for (const std::string_view file :
             {"items/firearms.json", "items/melee_weapons.json", "items/ammunition.json", "items/consumables.json",
              "items/resources.json", "loot/air_drops.json", "loot/containers.json"}) {
            // The folder stands in for the whole set of tables, so the files that stay right are
            // copied too.
            std::string text = Tables::BesideProgram().ReadJson(file).Text();
            // Only the first occurrence is replaced, and the row number in the report depends on
            // that.
            if (file == each.file) text.replace(text.find(each.right), std::strlen(each.right), each.wrong);
            std::filesystem::create_directories((folder.Path() / file).parent_path());
            ASSERT_TRUE(ReplaceFile(folder.Path() / file, text));
        }
        // This stands outside the try block, so registering the items must not yet throw over the
        // bad row; loading the tables below does.
        const ItemWorld items{Tables(folder.Path())};
        try {
            LoadLootTable(LootKind::Kitchen, Danger::Low);
            LoadAirDropTables();
            ADD_FAILURE() << each.wrong << " was accepted";
        } catch (const FatalError& error) {
            EXPECT_TRUE(
                std::string_view(error.what()).starts_with(fmt::format("assets/{}: {}", each.file, each.report)))
                << error.what();
        }
    }
}

} // namespace
} // namespace kelmar::content
