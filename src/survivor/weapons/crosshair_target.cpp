/*
 * Each frame a ray runs forward from the camera in use, as far as its far clip distance, and the
 * object moves to the first hit. A frame without a hit, as under open sky, leaves the object at
 * its last point.
 */
#include "survivor/weapons/crosshair_target.h"

#include "platform/core/door.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/weapons/first_person_aim_camera.h"
#include "survivor/weapons/weapon_aiming.h"
#include "zone/game/layers.h"

namespace kelmar {

void CrosshairTarget::OnFirstFrame() {
    mainCamera = CameraController::thirdPersonCameraTransform->Get<Camera>();
    // The search has to include inactive objects, or it would miss the sight camera while that is
    // switched off.
    firstPersonCamera = FindByName(FirstPersonAimCamera::OBJECT_NAME, Search::IncludeInactive)->Get<Camera>();
}

void CrosshairTarget::OnFrame() {
    const Camera& camera = WeaponAiming::isFirstPersonAiming ? *firstPersonCamera : *mainCamera;
    const Ray sight{camera.GetObject().Position(), camera.GetObject().Forward()};
    if (const std::optional<RayHit> hit = Use<Physics>().Raycast(sight, camera.farClip, Layers::shootableMask))
        GetObject().SetPosition(hit->point);
}

} // namespace kelmar
