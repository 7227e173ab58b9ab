#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/resources.h"

namespace kelmar {

struct Picture;

enum class Shader {
    /// Takes the ambient light and the scene's `Light`.
    Lit,
    /// Takes the ambient light only, which is still brighter from above and from the sun's side.
    Unlit,
    /// Shows its own colours whatever the light: flames, lamps, markers.
    Glowing
};

enum class Blend {
    /// A vertex's alpha is how much of the material's colour and picture it takes: with 0 it keeps its own colour, so
    /// that one material dyes a jacket but not its buttons, or leaves but not the trunk.
    Opaque,
    /// Opaque, with holes where the picture's alpha is below a half.
    CutOut,
    /// See-through by the product of the vertex's, the material's and the picture's alpha.
    Alpha,
    /// Adds its colour, weighted by that same product, to what is behind.
    Additive
};

/// How triangles look. A change through `Resources::Edit` shows in the next frame wherever the material is used.
struct Material {
    /// Multiplies the vertex colours.
    Color color;
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    /// Multiplies them too, and repeats. It costs far more than vertex colours do.
    Asset<Picture> picture;
    /// Multiplies `Mesh::uvs`.
    float pictureRepeats = 1;
    /// Repeats a second by which the picture slides, for running water.
    Vec2 pictureDrift{0};
    bool fog = true;
    bool twoSided = false;
    /// Wins against a surface in the same plane: road markings, stains, posters.
    bool decal = false;
};

/// One for each sub-mesh. The last serves those beyond it; a null one, or none at all, is a default `Material`.
using Materials = std::vector<Asset<Material>>;

} // namespace kelmar
