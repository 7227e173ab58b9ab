/*
 * Joins a folder and a name with a slash into the paths under which item resources are registered
 * and later loaded.
 */
#pragma once

#include <string>
#include <string_view>

namespace kelmar::content {

inline std::string ItemPath(std::string_view folder, std::string_view name) {
    return std::string(folder).append("/").append(name);
}

inline constexpr char WEAPON_MODELS[] = "Items/Weapons/Models";
inline constexpr char BOLT_CONTROLLERS[] = "Items/Weapons/BoltControllers";
inline constexpr char ITEM_MESHES[] = "Items/Meshes";

} // namespace kelmar::content
