#pragma once

#include "platform/core/object.h"

namespace kelmar {

class AvatarSetup;

/// Sends the infected to look into the noises that the local survivor makes.
class PlayerNoise final : public Referable {
public:
    explicit PlayerNoise(AvatarSetup& avatar);

    /// Heard within `noiseLevel` metres of `obj`, or else of the local player. Needs no living avatar.
    static void SpreadNoise(float noiseLevel, Ref<Object> obj = nullptr);
    /// Lists the scene's infected, once they have had the time to spawn. Needs no living avatar.
    static void SetEnemiesReferences();

private:
    void Init();
    void WeaponChangedCallBack();
    void ShootCallBack() const;

    Ref<AvatarSetup> avatarSetup;
    /// Metres, of the weapon in hand.
    int shotNoiseLevel = 0;
};

} // namespace kelmar
