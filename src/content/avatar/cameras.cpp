#include "content/avatar/cameras.h"

#include "platform/audio/sound_listener.h"
#include "platform/camera_rig/camera_brain.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "survivor/weapons/first_person_aim_camera.h"
#include "zone/game/layers.h"

namespace kelmar::content {
namespace {

/// Metres. A rear sight is only a hand's breadth from the eye.
constexpr float SIGHTS_NEAR_CLIP = 0.03f;

void BuildMainCamera(Object& root) {
    root.SetTag(Camera::MAIN_TAG);
    root.Add<Camera>();
    root.Add<CameraBrain>();
    root.Add<SoundListener>();
}

void BuildFirstPersonCamera(Object& root) {
    Camera& camera = root.Add<Camera>();
    camera.nearClip = SIGHTS_NEAR_CLIP;
    camera.SetEnabled(false);
    root.Add<SoundListener>().SetEnabled(false);
    FirstPersonAimCamera& aim = root.Add<FirstPersonAimCamera>();
    // It looks through a mark so close that trailing by a finger's breadth would swing the view by degrees.
    aim.speed = 1 / FrameTime::PHYSICS_STEP;
    aim.SetEnabled(false);
}

void BuildVirtualCamera(Object& root) {
    root.Add<VirtualCamera>().thirdPerson.obstacleLayers = root.GetWorld().LayerMaskOf({Layers::SHOOTABLE});
}

} // namespace

Asset<Template> MainCameraTemplate() {
    return MakeAsset(Template{"Main Camera", BuildMainCamera});
}

Asset<Template> FirstPersonCameraTemplate() {
    return MakeAsset(Template{FirstPersonAimCamera::OBJECT_NAME, BuildFirstPersonCamera});
}

Asset<Template> VirtualCameraTemplate() {
    return MakeAsset(Template{"VirtualCamera", BuildVirtualCamera});
}

} // namespace kelmar::content
