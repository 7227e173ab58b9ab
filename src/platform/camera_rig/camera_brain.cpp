/*
 * While enabled, takes part in the `CameraRig` phase, where it advances a virtual camera and
 * copies the resulting placement and lens to its own object.
 */
#include "platform/camera_rig/camera_brain.h"

#include "platform/camera_rig/virtual_camera.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace kelmar {

void CameraBrain::OnEnable() {
    GetWorld().At(Phase::CameraRig).Subscribe(this, &CameraBrain::Drive);
}

void CameraBrain::OnDisable() {
    GetWorld().At(Phase::CameraRig).Unsubscribe(this);
}

void CameraBrain::Drive() {
    if (!virtualCamera) virtualCamera = GetWorld().Find<VirtualCamera>();
    if (!virtualCamera || !virtualCamera->IsRunning()) return;

    const Placement view = virtualCamera->Advance(GetWorld().Time().delta);
    // The shake is in `view` alone. Written back to the virtual camera's object, it would pile up
    // from frame to frame.
    GetObject().SetPositionAndRotation(view.position, view.rotation);
    if (const Ref<Camera> camera = GetObject().Get<Camera>()) {
        camera->fieldOfView = virtualCamera->lens.fieldOfView;
        camera->nearClip = virtualCamera->lens.nearClip;
        camera->farClip = virtualCamera->lens.farClip;
    }
}

} // namespace kelmar
