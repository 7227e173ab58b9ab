#pragma once

#include <string_view>

#include "platform/core/resources.h"

namespace kelmar {
class Item;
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

} // namespace kelmar::content
