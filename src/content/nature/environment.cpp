/*
 * Registers the materials, weather, trees and sun that outdoor scenes share, and sets up a scene's
 * atmosphere and `EnvironmentManager`. `AddNature` has to come first, because `AddEnvironment`
 * fetches the foliage materials by the paths registered there. Trees, meadow and manager get those
 * materials through `FoliageMaterial`, under the same paths, which is how a season's colour
 * reaches them.
 */
#include "content/nature/environment.h"

#include "content/nature/foliage.h"
#include "content/nature/trees.h"
#include "content/nature/weather.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/render/light.h"
#include "shelter/settings/graphics.h"

namespace kelmar::content {
namespace {

constexpr char GLASS[] = "Materials/Glass";
constexpr char GLOW[] = "Materials/Glow";
constexpr std::array<EnvironmentManager::FogPresetElement, 4> FOGS{{{40, 260}, {30, 210}, {20, 170}, {10, 130}}};

std::string BuildingPath(std::string_view name) {
    return fmt::format("{}/{}", Graphics::BUILDING_MATERIALS, name);
}

std::string PathOf(Foliage foliage) {
    return fmt::format("Materials/Foliage/{}", EnumName(foliage));
}

void AddMaterials(Resources& resources) {
    const auto add = [&](std::string path, const Material& material) {
        // The material is captured by value, because the function is kept in the resources and may
        // run after `add` has returned.
        resources.Add<Material>(std::move(path), [material] { return material; });
    };
    add(BuildingPath("Walls"), {.shader = Shader::Unlit});
    add(BuildingPath("Markings"), {.shader = Shader::Unlit, .decal = true});
    add(GLASS, {.shader = Shader::Unlit, .blend = Blend::Alpha, .twoSided = true});
    add(GLOW, {.shader = Shader::Glowing});
    // The first season supplies the starting colours. They are looked up by the number of the
    // `Foliage`, so the order of that enum and of `leavesColors` must agree.
    const auto summer = Seasons().front().leavesColors;
    for (const Foliage foliage : EnumValues<Foliage>())
        add(PathOf(foliage), {.color = summer[static_cast<size_t>(foliage)]});
}

} // namespace

void AddNature(Resources& resources) {
    AddMaterials(resources);
    AddWeather(resources);
    AddTrees(resources);
    resources.AddTemplate(Graphics::LIGHT_PATH, [](Object& root) { root.SetRotation(Euler(50, -30, 0)).Add<Light>(); });
}

EnvironmentManager& AddEnvironment(SceneBuild& scene) {
    using PresetName = EnvironmentManager::EnvironmentPresetName;
    Object& object = scene.Add("EnvironmentManager");
    // The atmosphere starts with the same fog that the manager is given as its current one below;
    // change both together.
    object.Add<SceneAtmosphere>(AtmosphereOf(PresetName::AboveDayB, FOGS[0]));

    auto& manager = object.Add<EnvironmentManager>();
    for (const PresetName name : EnumValues<PresetName>()) manager.environmentPresetElements.push_back({name});
    manager.fogPresetElements.assign(FOGS.begin(), FOGS.end());
    manager.currentFogPreset = FOGS[0];
    manager.seasonPresetElements = Seasons();
    // Stored by the number of the `Foliage`, the same order as the seasons' colours.
    for (const Foliage foliage : EnumValues<Foliage>())
        manager.leavesMaterials[static_cast<size_t>(foliage)] = FoliageMaterial(foliage);
    return manager;
}

std::shared_ptr<Material> FoliageMaterial(Foliage foliage) {
    // Uses `Edit` where the other materials use `Load`, since this one is meant to be recoloured.
    return TheWorld().GetResources().Edit<Material>(PathOf(foliage));
}

Asset<Material> BuildingMaterial() {
    return Load<Material>(BuildingPath("Walls"));
}

Asset<Material> MarkingMaterial() {
    return Load<Material>(BuildingPath("Markings"));
}

Asset<Material> GlassMaterial() {
    return Load<Material>(GLASS);
}

Asset<Material> GlowMaterial() {
    return Load<Material>(GLOW);
}

Asset<Material> MeadowMaterial() {
    return FoliageMaterial(Foliage::Meadow);
}

} // namespace kelmar::content
