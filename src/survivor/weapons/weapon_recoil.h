#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace kelmar {

class Animator;
class ImpulseSource;

/// Gives a firearm's shots their kicks, which a lower stance steadies.
class WeaponRecoil {
public:
    /// `poseIndex` is a stance of `PlayerAnimator`; any other changes nothing.
    void SetStabilityValue(int poseIndex);
    /// The next volley starts anywhere in the pattern.
    void Reset();
    /// The next kick, to the right and upwards. Also shakes the camera and jolts the weapon.
    Vec2 GetRecoil();
    /// Only the jolt.
    void Relay_Recoil();

    std::vector<Vec2> recoilPattern;
    Ref<Animator> rigController;
    std::string weaponName;
    Ref<ImpulseSource> cameraShake;

private:
    size_t NextIndex(size_t current) const { return (current + 1) % recoilPattern.size(); }

    float stabilityMultiplier = 0;
    size_t index = 0;
};

} // namespace kelmar
