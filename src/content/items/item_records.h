#pragma once

#include <string>

#include "platform/core/resources.h"
#include "survivor/items/weapon.h"

// The records, from the tables under assets/items/. A missing or wrong row is a `FatalError` that names its file and
// field.

namespace kelmar::content {

void AddItemTables(Resources& resources);

Asset<Weapon> MakeWeaponRecord(const std::string& name);
Asset<Item> MakeSupplyRecord(Item::Type type, const std::string& name);

} // namespace kelmar::content
