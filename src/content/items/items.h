#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/resources.h"

namespace kelmar {
class Item;
struct LootTable;
struct Mesh;
} // namespace kelmar

namespace kelmar::content {

/// Registers every item's record, model and icon, and the loot tables. An item's name is also its id. Weapon records
/// need `AddSounds` too.
void AddItems(Resources& resources);

/// A weapon's record takes its `weaponPrefab` from the template at this path + its name.
inline constexpr char WEAPON_TEMPLATES[] = "Items/Weapons/Prefabs/";

/// Null for an id that is no item's.
Asset<Item> LoadItem(std::string_view id);
/// The whole item as one mesh at true size, or null. A weapon lies as in weapon_model.h. The grenade is centred on its
/// origin, and everything else stands on it.
Asset<Mesh> LoadItemMesh(std::string_view id);

/// What a container holds, by what it is and where it stands.
enum class LootKind {
    Kitchen,  ///< Fridges, cupboards, shop shelves.
    Wardrobe, ///< Drawers, wardrobes, bags, suitcases.
    Medical,  ///< First-aid cabinets, ambulances.
    Workshop, ///< Tool chests, barns, sheds, wooden crates.
    Office,   ///< Desks, filing cabinets, tills, lockers.
    Vehicle,  ///< Car boots.
    Fuel,     ///< Pumps, drums, tractors.
    Hunter,   ///< Gun cabinets in farms and cabins.
    Military, ///< Ammunition boxes, weapon cases, army lorries.
};

/// How many of the infected guard the place.
enum class Danger { Low, Medium, High };

Asset<LootTable> LoadLootTable(LootKind kind, Danger danger);

/// For the loot manager's fields of the same names. Each list has four tiers, the earliest rounds' first.
struct AirDropTables {
    Asset<LootTable> expeditionAirDropLT;
    std::vector<Asset<LootTable>> hordePrimaryWeaponLT, hordeSecondaryWeaponLT, hordeKnivesLT, hordeAmmoLT,
        hordeMedicalLT;
};

Asset<AirDropTables> LoadAirDropTables();

} // namespace kelmar::content
