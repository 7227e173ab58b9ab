#pragma once

#include "platform/render/atmosphere.h"
#include "platform/render/light.h"

namespace kelmar {

/// A time of day and its weather.
struct EnvironmentPreset {
    /// Followed by a preset's name.
    static constexpr char FOLDER[] = "Nature/EnvironmentPresets/";

    Asset<Sky> skyboxMaterial;
    Color fogColor;
    /// Also the colour of the real-time sun.
    Color ambientLightColor;
    /// Euler angles of the real-time sun.
    Vec3 sunRotation{0};
    float sunIntensity = 1;
    Asset<Flare> flare;
};

} // namespace kelmar
