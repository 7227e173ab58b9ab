#pragma once

#include "survivor/items/weapon.h"

// How a weapon sits in the human's rig. The hand anchor is at the shoulder for a long gun, on the sight line above
// the fist for a pistol, and in the fist for a melee weapon.

namespace kelmar::content {

struct WeaponModel;

/// Below the hand anchor, and never turned: the local position of the root of the weapon's template.
Vec3 HeldPosition(Weapon::WeaponType type, const WeaponModel& model);
/// The left hand's handle, in the weapon's space.
Placement SupportGrip(const WeaponModel& model);
/// Fills in the record's two grips and its two slot poses.
void FitToHands(Weapon& weapon, const WeaponModel& model);

Weapon::Pose ToWeaponPose(const Placement& placement);
Placement ToPlacement(const Weapon::Pose& pose);

} // namespace kelmar::content
