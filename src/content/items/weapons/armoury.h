/*
 * Pairs weapon names with functions that build their models, in one list per class of weapon; a
 * list holds function pointers, so reading it builds no mesh.
 */
#pragma once

#include <string_view>
#include <vector>

#include "content/items/weapon_model.h"

namespace kelmar::content {

struct WeaponDesign {
    std::string_view name;
    WeaponModel (*build)();
};

std::vector<WeaponDesign> Pistols();
std::vector<WeaponDesign> SubmachineGuns();
std::vector<WeaponDesign> Shotguns();
std::vector<WeaponDesign> SteelRifles();
std::vector<WeaponDesign> PolymerRifles();
std::vector<WeaponDesign> MarksmanRifles();
std::vector<WeaponDesign> MachineGuns();
std::vector<WeaponDesign> MeleeWeapons();

} // namespace kelmar::content
