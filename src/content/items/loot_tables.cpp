/*
 * Turns lists of item ids in two JSON files into loot tables for containers and air drops. Both
 * readers pass their lists through `MakeTable`, which resolves the ids with `LoadItem` and throws
 * an error naming the file and entry if one is wrong. A file is read into a single asset, so one
 * bad list fails the load of that whole file.
 */
#include "content/items/loot_tables.h"

#include "content/items/items.h"
#include "platform/core/door.h"
#include "platform/core/tables.h"
#include "survivor/items/weapon.h"
#include "zone/loot/loot_table.h"

namespace kelmar::content {
namespace {

constexpr char CONTAINERS_FILE[] = "loot/containers.json";
constexpr char AIR_DROPS_FILE[] = "loot/air_drops.json";
constexpr char CONTAINERS_PATH[] = "Loot/Containers";
constexpr char AIR_DROPS_PATH[] = "Loot/AirDrops";
constexpr size_t TIER_COUNT = 4;

using Ids = std::vector<std::string>;
using Tiers = std::array<Ids, TIER_COUNT>;
using ContainerTables = std::array<std::array<Asset<LootTable>, ENUM_COUNT<Danger>>, ENUM_COUNT<LootKind>>;

struct AirDropRows {
    Ids expedition;
    Tiers hordePrimary, hordeSecondary, hordeKnives, hordeAmmo, hordeMedical;
    KELMAR_FIELDS(expedition, hordePrimary, hordeSecondary, hordeKnives, hordeAmmo, hordeMedical)
};

enum class Holds { Anything, Firearms };

// Melee weapons are `Weapon` objects too, so the cast alone does not settle it.
bool IsFirearm(const Item& item) {
    const auto* weapon = dynamic_cast<const Weapon*>(&item);
    return weapon && weapon->weaponType != Weapon::WeaponType::Knife;
}

Asset<LootTable> MakeTable(const Ids& ids, const char* file, const std::string& field, Holds holds = Holds::Anything) {
    if (ids.empty()) throw Tables::Wrong(file, field + ": is missing or empty");
    LootTable table;
    for (const std::string& id : ids) {
        const Asset<Item> item = LoadItem(id);
        // `table.items.size()` is also the index of the id in hand, since each earlier one was
        // added. A bad third id under Kitchen and Low is reported as `Kitchen.Low[2]`. An id
        // listed twice is added twice.
        if (!item || (holds == Holds::Firearms && !IsFirearm(*item)))
            throw Tables::Wrong(
                file, fmt::format("{}[{}]: \"{}\" is no {}", field, table.items.size(), id, item ? "firearm" : "item"));
        table.items.push_back(item);
    }
    return MakeAsset(std::move(table));
}

ContainerTables ReadContainerTables() {
    // Not const, because `[]` adds an empty list for a kind or danger the file lacks. `MakeTable`
    // then refuses it, so each pairing must be present.
    auto rows = Use<Tables>().Read<std::map<std::string, std::map<std::string, Ids>>>(CONTAINERS_FILE);
    ContainerTables tables;
    for (size_t kind = 0; kind < tables.size(); ++kind)
        for (size_t danger = 0; danger < tables[kind].size(); ++danger) {
            const std::string kindName(ENUM_NAMES<LootKind>[kind]), dangerName(ENUM_NAMES<Danger>[danger]);
            tables[kind][danger] = MakeTable(rows[kindName][dangerName], CONTAINERS_FILE, kindName + "." + dangerName);
        }
    return tables;
}

std::vector<Asset<LootTable>> MakeTiers(const Tiers& tiers, std::string_view field, Holds holds = Holds::Anything) {
    std::vector<Asset<LootTable>> tables;
    // The size so far is the tier's index, so a fault in the second list of `hordeAmmo` is
    // reported under `hordeAmmo[1]`.
    for (const Ids& ids : tiers)
        tables.push_back(MakeTable(ids, AIR_DROPS_FILE, fmt::format("{}[{}]", field, tables.size()), holds));
    return tables;
}

AirDropTables ReadAirDropTables() {
    const auto rows = Use<Tables>().Read<AirDropRows>(AIR_DROPS_FILE);
    // Only the expedition, primary and secondary lists insist on firearms; the knives, ammunition
    // and medical lists accept an item of any type.
    return {.expeditionAirDropLT = MakeTable(rows.expedition, AIR_DROPS_FILE, "expedition", Holds::Firearms),
            .hordePrimaryWeaponLT = MakeTiers(rows.hordePrimary, "hordePrimary", Holds::Firearms),
            .hordeSecondaryWeaponLT = MakeTiers(rows.hordeSecondary, "hordeSecondary", Holds::Firearms),
            .hordeKnivesLT = MakeTiers(rows.hordeKnives, "hordeKnives"),
            .hordeAmmoLT = MakeTiers(rows.hordeAmmo, "hordeAmmo"),
            .hordeMedicalLT = MakeTiers(rows.hordeMedical, "hordeMedical")};
}

} // namespace

Asset<LootTable> LoadLootTable(LootKind kind, Danger danger) {
    return (*Load<ContainerTables>(CONTAINERS_PATH))[static_cast<size_t>(kind)][static_cast<size_t>(danger)];
}

Asset<AirDropTables> LoadAirDropTables() {
    return Load<AirDropTables>(AIR_DROPS_PATH);
}

void AddLootTables(Resources& resources) {
    resources.Add<ContainerTables>(CONTAINERS_PATH, ReadContainerTables);
    resources.Add<AirDropTables>(AIR_DROPS_PATH, ReadAirDropTables);
}

} // namespace kelmar::content
