#pragma once

#include "platform/core/resources.h"
#include "platform/core/scene_director.h"

namespace kelmar {
class EnvironmentManager;
struct Material;
} // namespace kelmar

namespace kelmar::content {

/// Registers the presets, the real-time sun, the materials below and the trees.
void AddNature(Resources& resources);

/// The atmosphere that a scene starts with, and its `EnvironmentManager` with every preset.
EnvironmentManager& AddEnvironment(SceneBuild& scene);

/// For everything built: white, and lit by the real-time sun while there is one.
Asset<Material> BuildingMaterial();
/// The same for what lies flat on another surface: markings, stains, posters.
Asset<Material> MarkingMaterial();
/// See-through by its vertices' alpha, from both sides.
Asset<Material> GlassMaterial();
/// For lamps and embers.
Asset<Material> GlowMaterial();
/// For `TerrainData::groundMaterial`: white in summer, and yellower in the other seasons.
Asset<Material> MeadowMaterial();

} // namespace kelmar::content
