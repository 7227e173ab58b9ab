#pragma once

#include "platform/render/material.h"

namespace kelmar::content::buildings {

/// What a surface is made of. It decides the faint picture that multiplies the vertex colours, how the surface
/// weathers, and what steps and bullets make of it.
enum class Pattern {
    Plain,
    Timber,
    Steel,
    Plaster,
    Brick,
    Stone,
    Slabs,
    Asphalt,
    Planks, ///< Upright on a wall.
    Boards, ///< Level on a wall.
    Tiles,
    Sheet, ///< Corrugated.
    Chequer,
    Wallpaper,
    Glass,
    Glow,
};

inline constexpr int PATTERNS = static_cast<int>(Pattern::Glow) + 1;

struct Finish {
    constexpr Finish(Color paint) : color(paint) {}
    constexpr Finish(Pattern made, Color paint) : pattern(made), color(paint) {}

    constexpr Finish Shaded(float factor) const { return {pattern, color.Shaded(factor)}; }

    Pattern pattern = Pattern::Plain;
    Color color;
};

constexpr Finish Timber(Color color) {
    return {Pattern::Timber, color};
}
constexpr Finish Steel(Color color) {
    return {Pattern::Steel, color};
}

/// A picture repeats after this many metres.
inline constexpr float PATTERN_SIZE = 3;

/// One of `Tags`.
const char* SurfaceTagOf(Pattern pattern);
/// Its meshes give their picture coordinates in metres.
Asset<Material> LoadMaterial(Pattern pattern);
/// See-through by its vertices' alpha, for what lies on another surface.
Asset<Material> StainMaterial();
/// For furniture, whose meshes know nothing of the gloom round them.
Asset<Material> IndoorMaterial();

void AddBuildingMaterials(Resources& resources);

} // namespace kelmar::content::buildings
