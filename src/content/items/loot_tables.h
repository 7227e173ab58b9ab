#pragma once

#include <vector>

#include "platform/core/resources.h"

// The tables under assets/loot/. They are registered by `AddItems`.

namespace kelmar {
struct LootTable;
}

namespace kelmar::content {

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

void AddLootTables(Resources& resources);

} // namespace kelmar::content
