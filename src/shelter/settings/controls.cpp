/*
 * Keeps the player's look and camera choices in step across memory, the stored settings and the
 * live camera. A setter changes its field, writes the whole set through SaveState and, except for
 * the Y axis, asks the avatar's camera to refresh. Without an avatar the change is still stored.
 */
#include "shelter/settings/controls.h"

#include "platform/core/door.h"
#include "platform/storage/stored_settings.h"
#include "survivor/camera/camera_controller.h"
#include "zone/game/tags.h"

namespace kelmar {

// Searches by name on each call instead of keeping a reference, so a change reaches whichever
// avatar is present at that moment.
Ref<CameraController> Controls::GetCameraController() {
    const Ref<Object> avatar = FindByName(Tags::MY_PLAYERAVATAR);
    return avatar ? avatar->Get<CameraController>() : nullptr;
}

// LoadState must come first: SetYAxis saves all seven values, and would otherwise store the
// fields' initial zeros over the player's choices. On a first start this also writes the defaults
// out.
Controls::Controls() {
    LoadState();
    SetYAxis(yAxisDirection);
}

// Notifies no camera. The direction is static, so other code can read it without an instance.
void Controls::SetYAxis(int direction) {
    yAxisDirection = direction;
    SaveState();
}

void Controls::SetStandardSensitivity(float value) {
    standardSensitivity = value;
    SensitivityChanged();
}

void Controls::SetFirstPersonSensitivity(float value) {
    firstPersonSensitivity = value;
    SensitivityChanged();
}

void Controls::SetCameraDistance(float value) {
    cameraDistance = value;
    CameraChanged();
}

void Controls::SetCameraHeight(float value) {
    cameraHeight = value;
    CameraChanged();
}

void Controls::SetCameraDamping(float value) {
    cameraDamping = value;
    CameraChanged();
}

void Controls::SetPlayerPerspective(int value) {
    playerPerspective = value;
    CameraChanged();
}

// Saves before the refresh, so the store already holds the new value when the camera updates.
void Controls::SensitivityChanged() const {
    SaveState();
    if (const Ref<CameraController> camera = GetCameraController()) camera->UpdateSensitivitySettings();
}

void Controls::CameraChanged() const {
    SaveState();
    if (const Ref<CameraController> camera = GetCameraController()) camera->UpdateCameraSettings();
}

// A key that was never stored takes the second argument, so a fresh device starts in third person
// with sensitivities 3 and 2.
void Controls::LoadState() {
    const StoredSettings& store = Use<StoredSettings>();
    yAxisDirection = store.GetInt(Y_AXIS_DIRECTION, INVERTED_Y_AXIS_DISABLED);
    standardSensitivity = store.GetFloat(STANDAR_SENSITIVITY, 3);
    firstPersonSensitivity = store.GetFloat(FIRST_PERSON_SENSITIVITY, 2);
    cameraDistance = store.GetFloat(CAMERA_DISTANCE, -0.25f);
    cameraHeight = store.GetFloat(CAMERA_HEIGHT, -0.3f);
    cameraDamping = store.GetFloat(CAMERA_DAMPING, 0);
    playerPerspective = store.GetInt(PLAYER_PERSPECTIVE, THIRD_PERSON);
}

void Controls::SaveState() const {
    StoredSettings& store = Use<StoredSettings>();
    store.SetInt(Y_AXIS_DIRECTION, yAxisDirection);
    store.SetFloat(STANDAR_SENSITIVITY, standardSensitivity);
    store.SetFloat(FIRST_PERSON_SENSITIVITY, firstPersonSensitivity);
    store.SetFloat(CAMERA_DISTANCE, cameraDistance);
    store.SetFloat(CAMERA_HEIGHT, cameraHeight);
    store.SetFloat(CAMERA_DAMPING, cameraDamping);
    store.SetInt(PLAYER_PERSPECTIVE, playerPerspective);
}

} // namespace kelmar
