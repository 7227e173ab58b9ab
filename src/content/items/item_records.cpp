/*
 * Turns rows of the JSON item tables into `Item` and `Weapon` records. `AddItemTables` registers a
 * loader per table, which reads the rows and matches their ids to the registered items. Later a
 * `Make...Record` call finds its row by id with `FindRow`, which hands back a `Found`, and the
 * `Describe...` functions check the row and copy it into a new record. `FindRow` loads a table by
 * the path that `AddTable` gave it, so the two must build that path alike.
 */
#include "content/items/item_records.h"

#include "content/items/item_icons.h"
#include "content/items/item_paths.h"
#include "content/items/items.h"
#include "content/items/weapon_model.h"
#include "content/people/rig/weapon_hold.h"
#include "content/sounds/sounds.h"
#include "platform/core/door.h"
#include "platform/core/tables.h"
#include "platform/ui/sprite.h"

namespace kelmar::content {
namespace {

constexpr char FIREARMS[] = "items/firearms.json";
constexpr char MELEE_WEAPONS[] = "items/melee_weapons.json";
constexpr char AMMUNITION[] = "items/ammunition.json";
constexpr char CONSUMABLES[] = "items/consumables.json";
constexpr char RESOURCES[] = "items/resources.json";
constexpr float GRAVITY = 9.81f;

/// In the order of `Weapon::shootModes`.
enum class FireMode { Auto, Burst, Single };

struct SupplyRow {
    std::string id;
    Item::Rarity rarity{};
    float mass = 0;
    int xp = 0;
    int maxStackSize = 0;
    KELMAR_FIELDS(id, rarity, mass, xp, maxStackSize)
};

struct MeleeRow {
    std::string id;
    Item::Rarity rarity{};
    float mass = 0;
    int xp = 0;
    WeaponSoundClass sound{};
    int damage = 0;
    float swingSpeed = 0;
    KELMAR_FIELDS(id, rarity, mass, xp, sound, damage, swingSpeed)
};

struct FirearmRow {
    std::string id;
    Item::Rarity rarity{};
    float mass = 0;
    int xp = 0;
    WeaponSoundClass sound{};
    Weapon::WeaponType weaponType{};
    Weapon::AmmoType ammoType = Weapon::AmmoType::none;
    int damage = 0;
    int magazineCapacity = 0;
    float fireRate = 0;
    float bulletSpeed = 0;
    int noiseLevel = 0;
    std::vector<FireMode> shootModes;
    int burstAmount = 0;
    bool hasBoltAction = false;
    int scopeZoom = 0;
    int pelletsPerShot = 0;
    float spreadAngle = 0;
    std::vector<Vec2> recoilPattern;
    KELMAR_FIELDS(id, rarity, mass, xp, sound, weaponType, ammoType, damage, magazineCapacity, fireRate, bulletSpeed,
                  noiseLevel, shootModes, burstAmount, hasBoltAction, scopeZoom, pelletsPerShot, spreadAngle,
                  recoilPattern)
};

/// A row and where it stands, for reporting what is wrong with it.
template <class Row>
struct Found {
    const Row& row;
    std::string_view file;
    int index;

    // With index 3, field "mass" and a failed test for a positive value, the message reads
    // `[3].mass: must be above 0`. Indices count from 0.
    void Require(bool holds, std::string_view field, std::string_view problem) const {
        if (!holds) throw Tables::Wrong(file, fmt::format("[{}].{}: {}", index, field, problem));
    }
    // The `double` takes the tables' ints and floats alike. Zero fails, and so does NaN, as it
    // compares false.
    void RequirePositive(double value, std::string_view field) const { Require(value > 0, field, "must be above 0"); }
};

// The loader keeps `resources` by reference and the two names as bare pointers, so they have to
// outlive it.
template <class Row>
void AddTable(Resources& resources, const char* file, const char* folder) {
    resources.Add<std::vector<Row>>(ItemPath("Items/Tables", file), [&resources, file, folder] {
        auto rows = Use<Tables>().Read<std::vector<Row>>(file);
        std::vector<std::string> unclaimed = resources.List<Item>(folder);
        // An id is struck off when its row is met, so `std::erase` returns 1 the first time and 0
        // for a repeat or an id without an item. Paths left over are no error here: firearms and
        // melee weapons share a folder, so each table sees the other's. An item without a row is
        // caught by `FindRow`.
        for (int i = 0; i < std::ssize(rows); ++i)
            Found<Row>{rows[i], file, i}.Require(std::erase(unclaimed, ItemPath(folder, rows[i].id)) == 1, "id",
                                                 "has no model, or is listed twice");
        return rows;
    });
}

// The result refers to the row inside the loaded table and copies nothing of it, so it may be used
// only while that table stays loaded.
template <class Row>
Found<Row> FindRow(const char* file, const std::string& id) {
    const std::vector<Row>& rows = *Load<std::vector<Row>>(ItemPath("Items/Tables", file));
    const auto row = std::ranges::find(rows, id, &Row::id);
    if (row == rows.end()) throw Tables::Wrong(file, fmt::format("no row has the id \"{}\"", id));
    return {*row, file, static_cast<int>(row - rows.begin())};
}

template <class Row>
void Describe(Item& item, const Found<Row>& found) {
    found.RequirePositive(found.row.mass, "mass");
    item.name = item.id = found.row.id;
    item.orderIndex = found.index;
    item.rarity = found.row.rarity;
    item.mass = found.row.mass;
    item.xp = found.row.xp;
    // The lambda holds the id, since the item is still being filled in here, and looks the
    // finished record up when it runs.
    item.icon = ui::MakeSprite([id = item.id] { return DrawItemIcon(*LoadItem(id)); });
}

template <class Row>
void DescribeWeapon(Weapon& weapon, const Found<Row>& found) {
    found.RequirePositive(found.row.damage, "damage");
    Describe(weapon, found);
    weapon.damage = found.row.damage;

    const WeaponSounds sounds = LoadWeaponSounds(found.row.sound);
    weapon.shotClose = sounds.shotClose;
    weapon.shotFar = sounds.shotFar;
    weapon.clipDetach = sounds.clipDetach;
    weapon.clipInsert = sounds.clipInsert;
    weapon.boltPull = sounds.boltPull;
    weapon.impact = sounds.impact;
    weapon.pitchSoundVariation = sounds.pitchSoundVariation;
}

void Check(const Found<FirearmRow>& found) {
    const FirearmRow& row = found.row;
    found.Require(row.weaponType != Weapon::WeaponType::Knife, "weaponType", "is no firearm's");
    // Leans on the order of `AmmoType`: `m26` and whatever is declared after it are refused.
    found.Require(row.ammoType < Weapon::AmmoType::m26, "ammoType", "is no calibre");
    found.RequirePositive(row.magazineCapacity, "magazineCapacity");
    found.RequirePositive(row.fireRate, "fireRate");
    found.RequirePositive(row.bulletSpeed, "bulletSpeed");
    found.Require(!row.shootModes.empty(), "shootModes", "is empty");
    found.Require(!row.recoilPattern.empty(), "recoilPattern", "is empty");
    // A weapon without burst fire may leave `burstAmount` at 0, just as one that is no shotgun may
    // leave `pelletsPerShot`.
    if (std::ranges::count(row.shootModes, FireMode::Burst) > 0) found.RequirePositive(row.burstAmount, "burstAmount");
    if (row.weaponType == Weapon::WeaponType::Shotgun) found.RequirePositive(row.pelletsPerShot, "pelletsPerShot");
}

void DescribeFirearm(Weapon& weapon, const Found<FirearmRow>& found) {
    Check(found);
    DescribeWeapon(weapon, found);
    const FirearmRow& row = found.row;
    weapon.weaponType = row.weaponType;
    weapon.ammoType = row.ammoType;
    weapon.magazineCapacity = row.magazineCapacity;
    weapon.fireRate = row.fireRate;
    weapon.bulletSpeed = row.bulletSpeed;
    weapon.bulletDrop = GRAVITY;
    weapon.noiseLevel = row.noiseLevel;
    // Turns the list into flags: Burst and Single set entries 1 and 2. A mode listed twice sets
    // the same flag again.
    for (const FireMode mode : row.shootModes) weapon.shootModes[static_cast<size_t>(mode)] = true;
    weapon.burstAmount = row.burstAmount;
    weapon.hasBoltAction = row.hasBoltAction;
    weapon.scopeZoom = row.scopeZoom;
    weapon.pelletsPerShot = row.pelletsPerShot;
    weapon.spreadAngle = row.spreadAngle;
    weapon.recoilPattern = row.recoilPattern;
}

void DescribeMeleeWeapon(Weapon& weapon, const Found<MeleeRow>& found) {
    // In the catalogue they follow the firearms.
    constexpr int FIRST_ORDER_INDEX = 100;
    found.RequirePositive(found.row.swingSpeed, "swingSpeed");
    DescribeWeapon(weapon, found);
    // Added after `DescribeWeapon`, which assigns the row's index: row 2 becomes 102. Melee
    // weapons follow the firearms as long as there are at most 100 of those.
    weapon.orderIndex += FIRST_ORDER_INDEX;
    weapon.weaponType = Weapon::WeaponType::Knife;
    weapon.ammoType = Weapon::AmmoType::none;
    // A melee weapon has its swing speed in the field that holds a firearm's bullet speed.
    weapon.bulletSpeed = found.row.swingSpeed;
}

} // namespace

void AddItemTables(Resources& resources) {
    AddTable<FirearmRow>(resources, FIREARMS, Item::WEAPON_FOLDER);
    AddTable<MeleeRow>(resources, MELEE_WEAPONS, Item::WEAPON_FOLDER);
    AddTable<SupplyRow>(resources, AMMUNITION, Item::AMMO_FOLDER);
    AddTable<SupplyRow>(resources, CONSUMABLES, Item::CONSUMABLE_FOLDER);
    AddTable<SupplyRow>(resources, RESOURCES, Item::RESOURCE_FOLDER);
}

Asset<Weapon> MakeWeaponRecord(const std::string& name) {
    const WeaponModel& model = *LoadWeaponModel(name);
    const auto weapon = std::make_shared<Weapon>();
    if (model.IsFirearm())
        DescribeFirearm(*weapon, FindRow<FirearmRow>(FIREARMS, name));
    else
        DescribeMeleeWeapon(*weapon, FindRow<MeleeRow>(MELEE_WEAPONS, name));
    // A firearm is measured from its origin along z to the muzzle, a melee weapon from its origin
    // up to the top of its bounds.
    weapon->length = model.IsFirearm() ? model.muzzle.z : model.bounds.max.y;
    weapon->weaponPrefab = Load<Template>(WEAPON_TEMPLATES + name);
    FitToHands(*weapon, model);
    return weapon;
}

Asset<Item> MakeSupplyRecord(Item::Type type, const std::string& name) {
    const bool isAmmo = type == Item::Type::Ammo;
    // Any type other than Ammo and Consumable is looked up among the resources.
    const auto found = FindRow<SupplyRow>(isAmmo                           ? AMMUNITION
                                          : type == Item::Type::Consumable ? CONSUMABLES
                                                                           : RESOURCES,
                                          name);
    found.RequirePositive(found.row.maxStackSize, "maxStackSize");
    // Ammunition needs the derived class, so the object is chosen before the shared fields are
    // filled in through `Item`.
    const std::shared_ptr<Item> item = isAmmo ? std::make_shared<Ammo>() : std::make_shared<Item>();
    Describe(*item, found);
    item->type = type;
    item->maxStackSize = found.row.maxStackSize;
    return item;
}

} // namespace kelmar::content
