#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/resources.h"

namespace kelmar {

struct Material;
struct Mesh;

/// One colouring of a cloth.
struct ClothVariant {
    /// A member's name, with blanks for "_", is what the player reads.
    enum class VariantType {
        None,
        Red,
        Blue,
        Green,
        Yellow,
        Orange,
        Purple,
        Pink,
        Brown,
        Gray,
        Black,
        White,
        Turquoise,
        Cyan,
        Magenta,
        Gold,
        Silver,
        Light_green,
        Beige,
        Lavender,
        Light,
        Dark,
        Black_and_white,
        Camo_01,
        Camo_01b,
        Camo_02,
        Camo_03,
        Camo_04,
        Camo_05,
        Camo_06,
        Color_01,
        Color_02,
        Color_03,
        Color_04,
        Color_05,
        Color_06
    };

    static constexpr char FOLDER[] = "Human/Model/Cloth/Cloth Variants/";

    /// Also its id in the backend's catalogue. It holds neither "|" nor "-".
    std::string name;
    VariantType variantTypeName = VariantType::None;
    Asset<Material> material;
    /// The swatch on its card.
    Color color;
};

/// What one body part can look like: a face, a jacket, a hat.
struct Cloth {
    /// A member's name is that of the model's child that shows the part.
    enum class BodyParts {
        Head,
        Hands,
        Eyes,
        Top,
        Bottom,
        Shoes,
        Hats,
        Hair,
        Eyewear,
        Moustaches,
        Beards,
        Masks,
        Backpack
    };

    static constexpr char FOLDER[] = "Human/Model/Cloth/";

    /// It holds neither "|" nor "-".
    std::string name;
    BodyParts bodyPart = BodyParts::Head;
    /// What the player reads; empty for a bare part.
    std::string itemName;
    Asset<Mesh> mesh;
    std::vector<Asset<ClothVariant>> clothVariants;
};

} // namespace kelmar
