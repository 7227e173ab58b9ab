#pragma once

#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar::content {

struct HumanRig;

/// Registers the templates of the weapons, of every item's pickup, and of the thrown grenade and landmine.
/// Needs `AddItems`.
void AddWeapons(Resources& resources);

/// Adds `ActiveWeapon`, `WeaponAiming`, the aim point and the shots' camera shake to the model that `rig` was built on.
void AddWeaponHandling(Object& model, const HumanRig& rig);

/// Of the template that shows one unit of an item lying on the ground.
std::string PickupPath(std::string_view itemId);

} // namespace kelmar::content
