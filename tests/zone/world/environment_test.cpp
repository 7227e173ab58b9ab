/*
 * Applies an environment and a season preset first without a sun and then with one, and compares
 * the outcome with the presets themselves. Sky, fog, ambient light and leaves must be set even
 * when no sun exists. The sun's light follows once it has been created and the presets are applied
 * again.
 */
#include <gtest/gtest.h>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "shelter/settings/graphics.h"
#include "support/test_player.h"
#include "zone/world/environment_manager.h"
#include "zone/world/environment_preset.h"

namespace kelmar {
namespace {

constexpr char SUN[] = "RealTimeDirectionalLight(Clone)";

TEST(Environment, LightsSkyAndFogAlwaysAndTheSunOnlyWhenThereIsOne) {
    ShelterGame game;
    EnvironmentManager& environment = *Find<EnvironmentManager>();
    // Removed so that the first application has to manage with no sun at all.
    if (const Ref<Object> sun = FindByName(SUN)) sun->Destroy();
    game.RunFrames(1);

    constexpr int PINK_SUNSET = static_cast<int>(EnvironmentManager::EnvironmentPresetName::PinkSunset);
    environment.SetEnvironmentPreset(PINK_SUNSET);
    // The last valid index, which is the count less one.
    environment.SetSeasonPreset(static_cast<int>(environment.seasonPresetElements.size()) - 1);
    environment.ApplyCurrentPresets();
    const EnvironmentPreset& preset = *environment.currentEnvironmentPreset;
    const Atmosphere& atmosphere = Use<Renderer>().atmosphere;
    EXPECT_EQ(atmosphere.sky, preset.skyboxMaterial);
    EXPECT_EQ(atmosphere.fogColor, preset.fogColor);
    EXPECT_EQ(atmosphere.ambientColor, preset.ambientLightColor);
    for (size_t i = 0; i < EnvironmentManager::FOLIAGE_KINDS; ++i)
        EXPECT_EQ(environment.leavesMaterials[i]->color, environment.currentSeasonPreset->leavesColors[i]) << i;

    const Ref<Object> sun = Instantiate(Graphics::LIGHT_PATH);
    ASSERT_EQ(sun->Name(), SUN);
    environment.ApplyCurrentPresets();
    const Light& light = *sun->Get<Light>();
    EXPECT_EQ(light.color, preset.ambientLightColor);
    EXPECT_EQ(light.intensity, preset.sunIntensity);
    // Compared as an angle with some tolerance, because converting Euler angles can leave rounding
    // errors.
    EXPECT_LT(Angle(sun->Rotation(), Euler(preset.sunRotation)), 0.01f);

    environment.SetEnvironmentPreset(99);
    // Compares addresses: the very same preset object must still be the current one.
    EXPECT_EQ(environment.currentEnvironmentPreset.get(), &preset) << "an index out of range keeps the preset";
}

} // namespace
} // namespace kelmar
