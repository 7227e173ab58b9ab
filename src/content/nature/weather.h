#pragma once

#include <vector>

#include "platform/render/atmosphere.h"
#include "zone/world/environment_manager.h"

namespace kelmar::content {

/// Registers the ten environment presets.
void AddWeather(Resources& resources);

Atmosphere AtmosphereOf(EnvironmentManager::EnvironmentPresetName name, EnvironmentManager::FogPresetElement fog);

/// Summer first, since the shelter always takes the first. The colours are in the order of `Foliage`.
std::vector<EnvironmentManager::SeasonPresetElement> Seasons();

} // namespace kelmar::content
