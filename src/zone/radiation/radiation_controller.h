#pragma once

#include <array>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {

class SoundSource;
struct SoundClip;

/// The cloud that crosses an expedition's zone. Every peer has its own, which hurts only that peer's player.
class RadiationController final : public Component {
public:
    static constexpr char TEMPLATE[] = "Radiation/RadiationController";
    // The names of a scene's marker objects.
    static constexpr std::array<std::string_view, 3> START_POINTS{"RadiationPoint_A", "RadiationPoint_B",
                                                                  "RadiationPoint_C"};
    static constexpr char RADIATION_END_POINT[] = "RadiationEndPoint";
    static constexpr int radiationPointsLenght = START_POINTS.size();

    /// Metres from its centre within which it hurts a little, more, and badly.
    static constexpr float radiationRadiusLevel_1 = 800;
    static constexpr float radiationRadiusLevel_2 = 700;
    static constexpr float radiationRadiusLevel_3 = 500;

    void OnCreate() override;

    void Init(std::string_view startPointName);
    void StartRadiation();
    void StartJet();
    /// 0 to 3; 0 without a living player.
    int GetPlayerRadiationLevel() const;
    /// Shows the player's level, and returns its damage for one step.
    float HandlePlayerRadiation();
    void UpdateRadiationUI(int level);
    void PlayRadiationSound(float volume);

    Asset<SoundClip> boombClip;
    /// Metres in each step of half a second.
    float radiationSpeed = 1;
    bool isMoving = false;

private:
    Routine Drift();
    Routine Bombing();

    Ref<SoundSource> audioSource, bombSource;
    Ref<Object> startPoint, endPoint;
    int lastShownRadiation = 0;
};

} // namespace kelmar
