#pragma once

#include <array>
#include <string_view>

namespace kelmar {

class Object;
class World;

/// As changes to the default outfit, which is the first. Between them they wear nearly every cloth.
inline constexpr std::array<std::string_view, 6> SAMPLE_OUTFITS{
    "",
    "Head B|Head_B3-Jacket A|Jacket_A1-Pants A|Pants_A1-Boots A|Boots_A2-Hat A|Hat_A3-Gloves B|Gloves_B1-"
    "Backpack E|Backpack_E2",
    "Head A|Head_A4-Jacket B|Jacket_B1-Pants A|Pants_A3-Sneakers A|Sneakers_A2-Hat B|Hat_B1-Glasses B|Glasses_B1-"
    "Mask A|Mask_A1-Backpack A|Backpack_A2",
    "Head A|Head_A2-Armor A|Armor_A2-Pants B|Pants_B2-Boots A|Boots_A3-Helmet A|Helmet_A1-Goggles A|Goggles_A1-"
    "Gloves C|Gloves_C1-Mask C|Mask_C1-Backpack B|Backpack_B2",
    "Head C|Head_C1-Jacket A|Jacket_A2-Pants C|Pants_C2-Boots B|Boots_B2-Hat C|Hat_C1-Glasses A|Glasses_A1-"
    "Gloves A|Gloves_A2-Backpack C|Backpack_C1",
    "Head B|Head_B1-Sweat Shirt A|Sweat Shirt_A4-Pants B|Pants_B4-Boots B|Boots_B3-Goggles A|Goggles_A2-"
    "Gloves A|Gloves_A1-Mask B|Mask_B1-Backpack B|Backpack_B1",
};

/// `PrepareForFigures`, and the physics and resources that bodies need.
void PrepareForPeople(World& world);

/// Gives a figure that has a skeleton its body parts, in the default outfit with these outfit parts over it.
void Dress(Object& root, std::string_view changes = {});

} // namespace kelmar
