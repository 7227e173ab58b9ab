#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {

struct EnvironmentPreset;
struct Material;

/// A scene's sky, fog, light and foliage colours. They are chosen first, and applied later by the graphics settings.
class EnvironmentManager final : public Component {
public:
    enum class EnvironmentPresetName {
        AboveDayB,
        AboveDayC,
        OvercastHigh,
        DaySunHighHorizonRich,
        DaySunHighSummerSky,
        DaySunHighSummerSky2,
        PinkSunset,
        SunGlow,
        SunlessBlueSky03,
        WinterLake
    };

    struct EnvironmentPresetElement {
        EnvironmentPresetName enviromentPresetName{};
    };

    /// Metres.
    struct FogPresetElement {
        int fogStartDistance = 0;
        int fogEndDistance = 0;
    };

    static constexpr size_t FOLIAGE_KINDS = 4;

    struct SeasonPresetElement {
        /// One for each of `leavesMaterials`.
        std::array<Color, FOLIAGE_KINDS> leavesColors;
    };

    // An index that is out of range keeps the current preset.
    void SetEnvironmentPreset(int presetIndex);
    void SetFogPreset(int fogIndex);
    void SetSeasonPreset(int seasonIndex);

    /// The environment and the season, as far as they are chosen. The fog's distances are the camera's to apply.
    void ApplyCurrentPresets() const;
    static void ApplyPreset(const EnvironmentPreset& preset);
    void ApplySeasonPreset(const SeasonPresetElement& season) const;

    std::vector<EnvironmentPresetElement> environmentPresetElements;
    std::vector<FogPresetElement> fogPresetElements;
    std::vector<SeasonPresetElement> seasonPresetElements;
    std::array<std::shared_ptr<Material>, FOLIAGE_KINDS> leavesMaterials;

    Asset<EnvironmentPreset> currentEnvironmentPreset;
    /// Until one is chosen, what the scene starts with.
    FogPresetElement currentFogPreset;
    std::optional<SeasonPresetElement> currentSeasonPreset;
};

} // namespace kelmar
