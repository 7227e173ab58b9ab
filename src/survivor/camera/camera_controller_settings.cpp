/*
 * Applies the player's control and graphics settings to the cameras. `UpdateSettings` goes through
 * them once, a moment after the first frame, and the public methods apply a single one again when
 * it changes. The perspective decides how the camera rig is filled: behind the shoulder, or with
 * no arm and no distance, so that it sits at the follow point while a constraint ties that to the
 * neck. The view distance is fitted to the current fog, and both cameras' far planes and the trees
 * follow from it.
 */
#include "common/settings/global_settings.h"
#include "platform/animation/constraints.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/core/door.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/terrain/terrain.h"
#include "shelter/settings/controls.h"
#include "shelter/settings/graphics.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/weapon_aiming.h"
#include "zone/world/environment_manager.h"

namespace kelmar {
namespace {

constexpr float SETTINGS_DELAY = 1;

// Metres.
constexpr float SHORTEST_FOG = 80;
constexpr float BEYOND_THE_FOG = 40;
constexpr float FAR_CLIP_MARGIN = 20;
constexpr Vec3 NECK_TO_EYES{0, 0.12f, 0.05f};

/// How far can be seen, given the player's wish and where the weather's fog begins and ends.
float ViewLimit(float wanted, float fogStart, float fogEnd) {
    // A short wish is raised to 80 m past the fog's start, but not past its end. For fog from 20
    // to 200, a wish of 50 gives 100; for fog from 20 to 60, it gives 60.
    if (wanted < fogStart + SHORTEST_FOG) return std::min(fogStart + SHORTEST_FOG, fogEnd);
    // A long wish is cut to 40 m past the fog's end: for fog from 20 to 200, a wish of 300 gives
    // 240.
    if (fogEnd + BEYOND_THE_FOG < wanted) return fogEnd + BEYOND_THE_FOG;
    return fogEnd < wanted && fogEnd - fogStart <= BEYOND_THE_FOG ? fogEnd : wanted;
}

} // namespace

Routine CameraController::UpdateSettings() {
    // Until this is over, the sensitivities keep their default of 1 unless a changed setting is
    // applied sooner.
    co_await Seconds(SETTINGS_DELAY);
    Graphics& graphics = *GlobalSettings::instance->Graphics;
    UpdateSensitivitySettings();
    UpdateCameraSettings();
    UpdateFOV(graphics.GetFOV());
    UpdateViewDistance(graphics.GetViewDistance());
    // The stored value is handed back unchanged: the call is made for what the setter does with
    // it.
    graphics.SetDetailDensity(graphics.GetDetailDensity());
    graphics.UpdateSettingsByQuality();
    graphics.SetRealTimeLight(graphics.GetRealTimeLight());
    graphics.SetShowFPS(graphics.GetShowFPS() ? Graphics::ENABLE : Graphics::DISABLE);
}

void CameraController::UpdateSensitivitySettings() {
    const Controls& controls = *GlobalSettings::instance->Controls;
    standardSensitivity = controls.GetStandardSensitivity();
    firstPersonSensitivity = controls.GetFirstPersonSensitivity();
    // The choice depends on the aim at this moment, so a change made while behind the sights takes
    // effect there at once.
    SetSensitivity(WeaponAiming::isFirstPersonAiming ? firstPersonSensitivity : standardSensitivity);
}

void CameraController::SetSensitivity(float value) {
    lookSensitivity = value;
    // A sensitivity of 0.5 gives 1, 1.5 gives 1.5 and 3 gives 2. It must not fall below 1, because
    // `LookAround` uses `1 / smoothing` as a share of the way.
    smoothing = std::clamp(value, 1.0f, 2.0f);
}

void CameraController::UpdateCameraSettings() {
    PositionConstraint& onNeck = *followTransform->Get<PositionConstraint>();
    // Set before the return below, so the constraint has its source even when the perspective is
    // left as it was.
    onNeck.source = Avatar().WeaponAiming->neck;
    const int perspective = GlobalSettings::instance->Controls->GetPlayerPerspective();
    // An unknown value keeps the perspective that is already set.
    if (perspective != Controls::THIRD_PERSON && perspective != Controls::FIRST_PERSON) return;

    isFirstPersonMode = perspective == Controls::FIRST_PERSON;
    onNeck.SetEnabled(isFirstPersonMode);
    onNeck.SetWeight(isFirstPersonMode ? 1 : 0);
    onNeck.offset = isFirstPersonMode ? NECK_TO_EYES : Vec3{0};
    // The head is shown only when neither the perspective nor the sights put the camera close to
    // it.
    EnableDisableHead(!isFirstPersonMode && !WeaponAiming::isFirstPersonAiming);
    if (isFirstPersonMode)
        UseFirstPersonPerspective();
    else
        UseThirdPersonPerspective();
}

void CameraController::UseThirdPersonPerspective() {
    const Controls& controls = *GlobalSettings::instance->Controls;
    ThirdPersonFollow& rig = virtualCamera->thirdPerson;
    // The whole rig is replaced, so the obstacle layers are copied from the old one; left out,
    // they would fall back to their default.
    rig = {.damping = Vec3{controls.GetCameraDamping()},
           .shoulderOffset = {0.5f, controls.GetCameraHeight(), controls.GetCameraDistance()},
           .verticalArmLength = 0.4f,
           .cameraSide = 0.817f,
           .cameraDistance = RESTING_DISTANCE,
           .cameraRadius = 0.1f,
           .obstacleLayers = rig.obstacleLayers};
    // The constraint has moved this point while it was tied to the neck, so it goes back to the
    // shoulder, at the height last used for the pose.
    followTransform->SetLocalPosition(FOLLOW_OFFSET + UP * Controller().lastFollowTargetPosition_Y);
}

void CameraController::UseFirstPersonPerspective() {
    ThirdPersonFollow& rig = virtualCamera->thirdPerson;
    // With no offset, arm or distance, the camera sits at the follow point itself, and without
    // damping it doesn't trail behind the head.
    rig = {.damping = {},
           .shoulderOffset = {},
           .verticalArmLength = 0,
           .cameraSide = 0.5f,
           .cameraDistance = 0,
           .cameraRadius = 0.001f,
           .obstacleLayers = rig.obstacleLayers};
}

void CameraController::UpdateFOV(int value) {
    virtualCamera->lens.fieldOfView = static_cast<float>(value);
}

void CameraController::UpdateViewDistance(int value) {
    const EnvironmentManager::FogPresetElement fog = Find<EnvironmentManager>()->currentFogPreset;
    const auto fogStart = static_cast<float>(fog.fogStartDistance);
    const auto fogEnd = static_cast<float>(fog.fogEndDistance);
    const float limit = ViewLimit(static_cast<float>(value), fogStart, fogEnd);
    Atmosphere& atmosphere = Use<Renderer>().atmosphere;
    atmosphere.fog = true;
    atmosphere.fogStart = fogStart;
    // The fog closes before the far plane cuts the world off. For fog from 20 to 200 and a wish of
    // 120, the limit is 120: the fog then ends at 120 and the far plane lies at 140.
    atmosphere.fogEnd = std::min(fogEnd, limit);

    const float farClip = limit + FAR_CLIP_MARGIN;
    virtualCamera->lens.farClip = farClip;
    // Both cameras get the same far plane, so that going to the sights doesn't change how far one
    // sees.
    firstPersonCamera->Get<Camera>()->farClip = farClip;
    if (const Ref<Terrain> terrain = Find<Terrain>()) terrain->treeDistance = farClip;
}

void CameraController::UpdateFlareState() {
    const bool isLit = GlobalSettings::instance->Graphics->GetRealTimeLight() == Graphics::ENABLE;
    for (const Ref<Object>& camera : {thirdPersonCamera, firstPersonCamera}) {
        const Ref<FlareLayer> flares = camera->Get<FlareLayer>();
        // Looking for an existing layer first keeps repeated calls from adding a second one.
        if (isLit && !flares) camera->Add<FlareLayer>();
        if (!isLit && flares) flares->DestroyComponent();
    }
}

void CameraController::UpdateTouchScreen(int newWidth) {
    // At least 1, since the width is a divisor here and in `GetTouchInput`.
    currentWidth = std::max(newWidth, 1);
    // Whole-number division: a native width of 2400 at a width of 1000 gives 2, not 2.4. A width
    // above the native one gives 0, which is raised to 1 so that finger movements still count.
    const int wholeScale = Use<Screen>().NativeSize().width / currentWidth;
    screenScale = static_cast<float>(std::max(wholeScale, 1));
}

} // namespace kelmar
