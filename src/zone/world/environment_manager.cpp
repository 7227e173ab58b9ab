/*
 * Holds the chosen look of a scene and applies it on request. The setters only remember a choice
 * from the lists, and nothing visible changes until ApplyCurrentPresets passes the environment to
 * the renderer and the sun, and the season to the foliage.
 */
#include "zone/world/environment_manager.h"

#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/render/renderer.h"
#include "shelter/settings/graphics.h"
#include "zone/world/environment_preset.h"

namespace kelmar {
namespace {

constexpr char SUN_NAME[] = "RealTimeDirectionalLight(Clone)";

// std::ssize is signed, so a negative index compares correctly and is refused.
bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

void EnvironmentManager::SetEnvironmentPreset(int presetIndex) {
    if (!IsIndexOf(environmentPresetElements, presetIndex)) return;
    // The enumerator's name is the last part of the resource path: PinkSunset loads
    // "Nature/EnvironmentPresets/PinkSunset". Renaming an enumerator therefore means renaming its
    // resource. The index counts list elements, not enumerators.
    const std::string name(EnumName(environmentPresetElements[presetIndex].enviromentPresetName));
    currentEnvironmentPreset = Load<EnvironmentPreset>(EnvironmentPreset::FOLDER + name);
}

void EnvironmentManager::SetFogPreset(int fogIndex) {
    if (IsIndexOf(fogPresetElements, fogIndex)) currentFogPreset = fogPresetElements[fogIndex];
}

void EnvironmentManager::SetSeasonPreset(int seasonIndex) {
    if (IsIndexOf(seasonPresetElements, seasonIndex)) currentSeasonPreset = seasonPresetElements[seasonIndex];
}

void EnvironmentManager::ApplyCurrentPresets() const {
    if (currentEnvironmentPreset) ApplyPreset(*currentEnvironmentPreset);
    if (currentSeasonPreset) ApplySeasonPreset(*currentSeasonPreset);
}

void EnvironmentManager::ApplyPreset(const EnvironmentPreset& preset) {
    Atmosphere& atmosphere = Use<Renderer>().atmosphere;
    atmosphere.sky = preset.skyboxMaterial;
    atmosphere.fogColor = preset.fogColor;
    atmosphere.ambientColor = preset.ambientLightColor;

    const Ref<Object> sun = FindByName(SUN_NAME);
    // Without a real-time sun, the sky, fog and ambient colour set above still apply.
    if (!sun) return;
    sun->SetRotation(Euler(preset.sunRotation));
    Light& light = *sun->Get<Light>();
    light.color = preset.ambientLightColor;
    light.intensity = preset.sunIntensity;
    light.flare = preset.flare;
}

void EnvironmentManager::ApplySeasonPreset(const SeasonPresetElement& season) const {
    for (size_t i = 0; i < FOLIAGE_KINDS; ++i) leavesMaterials[i]->color = season.leavesColors[i];
    // Comes after the loop, so that the refresh happens with the new colours in place.
    Graphics::RefrestTerrainPrototypes();
}

} // namespace kelmar
