/*
 * Moves the player's view between the third-person camera and the weapon's sights. Entering runs
 * as a routine spread over several frames, while leaving happens in one call that first stops this
 * routine. Both directions share the helpers that switch cameras, head and scope overlay.
 * `scopeZoom` is read from the weapon on entering and used again on leaving, and
 * `WeaponAiming::isFirstPersonAiming` records whether there is anything to leave.
 */
#include "platform/audio/sound_listener.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/items/weapon.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/first_person_aim_camera.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

constexpr int STRONG_SCOPE_ZOOM = 5;
constexpr float STRONG_SCOPE_SENSITIVITY = 0.3f;

/// Seconds in which the weapon comes up, before the camera moves in.
constexpr float RAISE_SECONDS = 0.3f;
/// Metres behind the eye from which it does so.
constexpr float APPROACH_DISTANCE = 0.5f;
constexpr int APPROACH_FRAMES = 10;

void SetSeeingAndHearing(const Object& camera, bool state) {
    camera.Get<Camera>()->SetEnabled(state);
    camera.Get<SoundListener>()->SetEnabled(state);
}

} // namespace

// A call during a reload is dropped, not postponed. `isBolting` wins over `active`: the sights are
// left even when both are true, and the bolt animation plays after that.
void CameraController::EnableDisableFirstPerson(bool active, bool instant, bool isBolting) {
    if (Avatar().ActiveWeapon->isReloading) return;
    if (active && !isBolting)
        switchRoutine = StartRoutine(EnableFirstPerson(instant));
    else
        DisableFirstPerson();
    if (isBolting) Avatar().ActiveWeapon->PlayBoltActionAnimation();
}

Routine CameraController::EnableFirstPerson(bool instant) {
    scopeZoom = Avatar().WeaponShooting->weapon->scopeZoom;
    // A scope of zoom 5 or more turns the view at 0.3 of the first-person sensitivity; zoom 4
    // still has the full value.
    SetSensitivity(firstPersonSensitivity * (scopeZoom >= STRONG_SCOPE_ZOOM ? STRONG_SCOPE_SENSITIVITY : 1));
    Hud().ShowHideCrosshair(false);
    WeaponAiming::isFirstPersonAiming = true;
    isSwitchingCam = true;
    Avatar().ActiveWeapon->hit_L->SetLocalPosition(Avatar().ActiveWeapon->hit_L_firstPersonPos);
    FirstPersonAimCamera->Init(Avatar());

    if (!instant) {
        // Shots are aimed from this camera from now on, so it must not lie where it was last used.
        AttachFirstPersonCamera(thirdPersonCamera);
        co_await Seconds(RAISE_SECONDS);
    } else if (scopeZoom > 0) {
        // An instant switch has no raise to show, so the overlay comes first. Otherwise it waits
        // until the camera has reached the eye.
        ScopeOverlayState(true);
    }

    UseFirstPersonCamera(true);
    AttachFirstPersonCamera(FirstPersonAimCamera->eyeAimTransform);
    EnableDisableHead(false);
    const int frames = instant ? 1 : APPROACH_FRAMES;
    for (int left = frames - 1; left >= 0; --left) {
        // With ten frames `left` runs from 9 to 0, so the camera starts 0.45 m behind the eye and
        // ends on it. An instant switch has the single step `left` = 0. The approach is counted in
        // frames, so its duration follows the frame rate.
        firstPersonCamera->SetLocalPosition(-FORWARD *
                                            (APPROACH_DISTANCE * static_cast<float>(left) / APPROACH_FRAMES));
        co_await NextFrame();
    }

    firstPersonCamera->SetParent(nullptr);
    FirstPersonAimCamera->SetEnabled(true);
    if (scopeZoom > 0 && !instant) ScopeOverlayState(true);
    isSwitchingCam = false;
}

void CameraController::DisableFirstPerson() {
    // Leaving twice, or without having entered, must not touch the crosshair, sensitivity or
    // cameras.
    if (!WeaponAiming::isFirstPersonAiming) return;
    // Stopped before anything is undone: a routine still waiting in its raise or approach would
    // otherwise resume and switch the first-person camera on again.
    switchRoutine.Stop();
    isSwitchingCam = false;
    firstPersonCamera->SetParent(nullptr);

    SetSensitivity(standardSensitivity);
    WeaponAiming::isFirstPersonAiming = false;
    Avatar().ActiveWeapon->hit_L->SetLocalPosition({});
    FirstPersonAimCamera->SetEnabled(false);
    UseFirstPersonCamera(false);
    // Outside the sights the head is shown only if the survivor is not played in first-person
    // mode.
    EnableDisableHead(!isFirstPersonMode);
    Hud().ShowHideCrosshair(true);
    if (scopeZoom > 0) ScopeOverlayState(false);
}

void CameraController::AttachFirstPersonCamera(Ref<Object> mount) {
    firstPersonCamera->SetParent(mount);
    firstPersonCamera->SetLocalPlacement({});
}

// Camera and listener switch together, so that sound is heard from where the player sees, and one
// of the two objects is on while the other is off.
void CameraController::UseFirstPersonCamera(bool state) {
    SetSeeingAndHearing(*firstPersonCamera, state);
    SetSeeingAndHearing(*thirdPersonCamera, !state);
}

void CameraController::ScopeOverlayState(bool state) {
    Hud().ShowHideScopeOverlay(state);
    Avatar().ActiveWeapon->SetWeaponVisibilityState(!state);
    handsMeshRender->SetEnabled(!state);
    if (state) FirstPersonAimCamera->SetScopeZoom(scopeZoom);
}

void CameraController::EnableDisableHead(bool state) {
    for (const Ref<SkinnedMeshRenderer>& renderer : headMeshRenders) renderer->SetEnabled(state);
}

// A positive value moves the camera away. A step beyond either limit ends on that limit.
void CameraController::Zoom(float value) {
    if (isFirstPersonMode) return;
    float& distance = virtualCamera->thirdPerson.cameraDistance;
    distance = std::clamp(distance + value, AIMING_DISTANCE, RESTING_DISTANCE);
}

} // namespace kelmar
