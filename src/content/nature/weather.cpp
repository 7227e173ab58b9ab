/*
 * Turns a table of sky, sun and fog figures into environment presets, and gives the tints that
 * foliage takes in each season. AddWeather registers a builder for each preset name under the path
 * from PathOf; the builder hands the name's row of WEATHERS to PresetOf. AtmosphereOf loads by
 * that same path, so it counts on AddWeather having run first. Seasons stands apart and shares
 * nothing with the table.
 */
#include "content/nature/weather.h"

#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "zone/world/environment_preset.h"

namespace kelmar::content {
namespace {

using PresetName = EnvironmentManager::EnvironmentPresetName;

// A row is found by the number of its preset's name, so a new name needs a row at the same place.
// A row missing at the end still compiles and reads as all zeroes.
struct Weather {
    // The sky gets no `horizon`: that one becomes the colour of the fog.
    uint32_t zenith, horizon, cloud, sun, ambient;
    float cloudCover;
    /// How clearly the sun shows, 0..1.
    float clearness;
    /// Degrees above the horizon, and clockwise from +z.
    float elevation, bearing;
    float intensity;
};

/// In the order of `PresetName`.
constexpr std::array<Weather, ENUM_COUNT<PresetName>> WEATHERS{{
    {0x4a88cc, 0xd3e0e2, 0xffffff, 0xfff0d2, 0xfffcf2, 0.38f, 1, 36, 130, 1.05f},    // A fresh morning.
    {0x5588b8, 0xf0d9ac, 0xfff0d4, 0xffdc9c, 0xffefd0, 0.42f, 1, 21, 245, 1.15f},    // A golden afternoon.
    {0x8793a0, 0xc2c8c8, 0xd5d8da, 0xf2f2ec, 0xf0f4f6, 0.9f, 0.1f, 55, 200, 0.35f},  // High grey cloud.
    {0x2f7fa6, 0xe4e8c4, 0xfdfbe8, 0xfff6c8, 0xfffde2, 0.2f, 0.85f, 58, 160, 1},     // Noon haze.
    {0x1f5fc4, 0xa9cdf0, 0xffffff, 0xffffff, 0xffffff, 0.03f, 1, 68, 190, 1.2f},     // Cloudless summer.
    {0x36465c, 0x9fae9f, 0x59636f, 0xffe9b4, 0xd6dcd2, 0.72f, 0.8f, 40, 280, 0.9f},  // Before a summer storm.
    {0x4b4a8c, 0xf0a9a0, 0xffb9c0, 0xffb59a, 0xf2c6cc, 0.45f, 0.9f, 7, 290, 0.9f},   // A pink sunset.
    {0x5d6f94, 0xf5ac5c, 0xffc98a, 0xffb050, 0xf8cc9c, 0.3f, 1, 9, 40, 1.25f},       // Sunrise.
    {0x14264f, 0x5c7aa8, 0x7089b4, 0xb8ccf5, 0x9db2e2, 0.25f, 0, 30, 100, 0.3f},     // The blue hour.
    {0x9dbbd6, 0xe9f0f5, 0xf7fafc, 0xf0f6ff, 0xdcebff, 0.55f, 0.55f, 14, 175, 0.7f}, // A frosty day.
}};

// Each alpha is scaled by the sun's own, which PresetOf sets to the clearness. Under high grey
// cloud, at 0.1, the first element gets 0.3 * 0.1 = 0.03; in the blue hour, at 0, all four are 0.
Flare FlareOf(Color sun) {
    return {{{0, 0.55f, sun.WithAlpha(0.3f * sun.a)},
             {0.55f, 0.05f, sun.WithAlpha(0.14f * sun.a)},
             {1.25f, 0.1f, Color::Hex(0x9fd8b0, 0.1f * sun.a)},
             {1.7f, 0.2f, Color::Hex(0x90a8f0, 0.08f * sun.a)}}};
}

EnvironmentPreset PresetOf(const Weather& weather) {
    // The light shines away from the sun, hence the half turn: a sun at bearing 130 gives a light
    // turned to 310. The sky wants the direction towards the sun, so it takes the opposite of the
    // light's forward.
    const Vec3 rotation{weather.elevation, weather.bearing + 180, 0};
    const Color sun = Color::Hex(weather.sun, weather.clearness);
    return {.skyboxMaterial = MakeAsset(Sky{.zenith = Color::Hex(weather.zenith),
                                            .sunDirection = Euler(rotation) * -FORWARD,
                                            .sunColor = sun,
                                            .cloudCover = weather.cloudCover,
                                            .cloudColor = Color::Hex(weather.cloud)}),
            .fogColor = Color::Hex(weather.horizon),
            .ambientLightColor = Color::Hex(weather.ambient),
            .sunRotation = rotation,
            .sunIntensity = weather.intensity,
            .flare = MakeAsset(FlareOf(sun))};
}

std::string PathOf(PresetName name) {
    return EnvironmentPreset::FOLDER + std::string(EnumName(name));
}

} // namespace

void AddWeather(Resources& resources) {
    // The builder holds its own copy of `name`, so it does not depend on the loop variable.
    for (const PresetName name : EnumValues<PresetName>())
        resources.Add<EnvironmentPreset>(PathOf(name),
                                         [name] { return PresetOf(WEATHERS[static_cast<size_t>(name)]); });
}

Atmosphere AtmosphereOf(PresetName name, EnvironmentManager::FogPresetElement fog) {
    const EnvironmentPreset& preset = *Load<EnvironmentPreset>(PathOf(name));
    // The preset's sun rotation, intensity and flare are not passed on here.
    return {.ambientColor = preset.ambientLightColor,
            .sky = preset.skyboxMaterial,
            .fog = true,
            .fogColor = preset.fogColor,
            .fogStart = static_cast<float>(fog.fogStartDistance),
            .fogEnd = static_cast<float>(fog.fogEndDistance)};
}

std::vector<EnvironmentManager::SeasonPresetElement> Seasons() {
    const auto season = [](uint32_t broadleaf, uint32_t birch, uint32_t needles, uint32_t meadow) {
        return EnvironmentManager::SeasonPresetElement{
            {Color::Hex(broadleaf), Color::Hex(birch), Color::Hex(needles), Color::Hex(meadow)}};
    };
    return {season(0x6a9048, 0x94ad52, 0x47704c, 0xffffff),  // Summer.
            season(0x80a850, 0xb2c868, 0x4c7a52, 0xf2fff0),  // Spring.
            season(0x9a9a44, 0xe0bc48, 0x4a6c48, 0xfff2d8),  // Early autumn.
            season(0xc46c34, 0xe0a038, 0x48644a, 0xffe0c0)}; // Late autumn.
}

} // namespace kelmar::content
