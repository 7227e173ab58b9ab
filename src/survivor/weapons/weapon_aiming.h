#pragma once

#include "platform/core/object.h"

namespace kelmar {

class ActiveWeapon;
class AvatarSetup;
class PlayerController;
class Rig;

/// On a survivor's model: raises and lowers the weapon, and turns the aim and fire buttons into views, shots and
/// strikes. On a remote copy only the raising follows `isAiming`.
class WeaponAiming final : public Component {
public:
    /// The local player looks down the sights. The camera sets it.
    static inline bool isFirstPersonAiming = false;

    /// Every frame in which the local survivor's weapon is `active`.
    void UpdateAiming();
    /// The same for a remote copy.
    void Relay_Aiming();
    /// Stops aiming at once.
    void Reset();
    /// A trunk that lies on the ground does not follow the aim.
    void AimingProneState(bool state);

    /// Ties both markers to the main camera.
    void SetCameraAimingTarget();
    /// For a remote copy: takes the look marker back, and destroys the aim point.
    void SetCameraAimingTargetRelayPlayer();
    /// Leaves the look marker where it is, while the camera turns away.
    void SetLookAtTargetFreeView();
    Ref<Object> GetCrosshairTarget() const { return crosshairTarget; }

    void OnCreate() override;
    void OnDestroy() override;

    bool isAiming = false;

    // Set by the template.

    /// What the trunk and the weapon turn to.
    Ref<Object> lookAtTarget;
    /// Where bullets are sent. Carries a `CrosshairTarget`.
    Ref<Object> crosshairTarget;
    /// At 1 the weapon is fully raised.
    Ref<Rig> aimLayer;
    /// Its first three children carry the constraints that turn and jolt the trunk.
    Ref<Rig> aimBodyLayer;
    Ref<Object> neck;

private:
    /// False when the frame's aiming ends here.
    bool ReadAimInput();
    void OnAimClicked();
    void FireAiming();
    void UpdateTrigger();
    void MoveAimLayer();
    void AnimatorAimingState(bool state);
    bool IsFirePressed() const;
    void DetachLookAtTarget();

    Ref<PlayerController> PC;
    Ref<AvatarSetup> avatar;
    Ref<ActiveWeapon> hands;
};

} // namespace kelmar
