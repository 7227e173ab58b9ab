#pragma once

#include "platform/core/object.h"

namespace kelmar {

class AvatarSetup;

/// While it is enabled, holds the `Camera` on its object behind the sights of the weapon in hand.
class FirstPersonAimCamera final : public Component {
public:
    static constexpr char OBJECT_NAME[] = "FirstPersonCamera";
    /// The children of a firearm that mark its line of sight.
    static constexpr char Aim_EYE[] = "AimEye";
    static constexpr char REAR_SIGHT[] = "RearSight";

    /// For the firearm that this survivor holds, without a zoom.
    void Init(const AvatarSetup& avatar);
    /// 1 is no zoom.
    void SetScopeZoom(int zoom);

    void OnLateFrame() override;

    /// How tightly it follows the eye's mark; from 50 on it does not trail at all.
    float speed = 10;
    /// Two marks that move with the hand anchor.
    Ref<Object> eyeAimTransform, rearSightTransform;
};

} // namespace kelmar
