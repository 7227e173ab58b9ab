/*
 * Turns a Pattern into the material that draws it and the tag that names its surface, and
 * registers those materials as assets. Registering and loading both build asset names from FOLDER
 * and the PICTURED table, so a row added there reaches both at once.
 */
#include "content/buildings/finish.h"

#include "content/buildings/pattern_pictures.h"
#include "content/nature/environment.h"
#include "platform/core/door.h"
#include "shelter/settings/graphics.h"
#include "zone/game/tags.h"

namespace kelmar::content::buildings {
namespace {

// Has to stay above INDOORS and STAIN, which are built from it: statics in one source file are
// initialised from top to bottom.
const std::string FOLDER = std::string(Graphics::BUILDING_MATERIALS) + "/";
const std::string INDOORS = FOLDER + "Indoors";
const std::string STAIN = FOLDER + "Stain";

// A pattern left out of this table gets no asset of its own. Plain and Timber, for instance, fall
// through LoadMaterial to BuildingMaterial.
constexpr std::pair<Pattern, const char*> PICTURED[]{
    {Pattern::Steel, "Steel"},   {Pattern::Plaster, "Plaster"}, {Pattern::Brick, "Brick"},
    {Pattern::Stone, "Stone"},   {Pattern::Slabs, "Slabs"},     {Pattern::Asphalt, "Asphalt"},
    {Pattern::Planks, "Planks"}, {Pattern::Boards, "Boards"},   {Pattern::Tiles, "Tiles"},
    {Pattern::Sheet, "Sheet"},   {Pattern::Chequer, "Chequer"}, {Pattern::Wallpaper, "Wallpaper"},
};

} // namespace

const char* SurfaceTagOf(Pattern pattern) {
    switch (pattern) {
        case Pattern::Timber:
        case Pattern::Planks:
        case Pattern::Boards: return Tags::WOOD;
        case Pattern::Steel:
        case Pattern::Sheet: return Tags::METAL;
        default: return Tags::CONCRETE;
    }
}

Asset<Material> LoadMaterial(Pattern pattern) {
    for (const auto& [pictured, name] : PICTURED)
        if (pictured == pattern) return Load<Material>(FOLDER + name);
    if (pattern == Pattern::Glass) return GlassMaterial();
    return pattern == Pattern::Glow ? GlowMaterial() : BuildingMaterial();
}

Asset<Material> StainMaterial() {
    return Load<Material>(STAIN);
}

Asset<Material> IndoorMaterial() {
    return Load<Material>(INDOORS);
}

void AddBuildingMaterials(Resources& resources) {
    for (const auto& [pattern, name] : PICTURED)
        resources.Add<Material>(FOLDER + name, [made = pattern] {
            // Mesh coordinates come in metres, so 1 / PATTERN_SIZE gives a third of a picture per
            // metre, and a wall 6 m wide shows it twice.
            return Material{.color = Color{}.Shaded(1 / PATTERN_BRIGHTNESS),

                            .picture = MakeAsset(PaintPattern(made)),
                            .pictureRepeats = 1 / PATTERN_SIZE};
        });
    resources.Add<Material>(INDOORS, [] {
        return Material{
            .color = {0.84f, 0.81f, 0.77f},
        };
    });
    resources.Add<Material>(STAIN, [] { return Material{.blend = Blend::Alpha, .twoSided = true, .decal = true}; });
}

} // namespace kelmar::content::buildings
