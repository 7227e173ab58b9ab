/*
 * Copies the weapon's eye and rear sight onto two marks under the hand anchor, then in each late
 * frame eases the camera towards the first and turns it to the second. Until `Init` has set the
 * marks, the camera stays put.
 */
#include "survivor/weapons/first_person_aim_camera.h"

#include "platform/core/door.h"
#include "platform/render/camera.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/weapons/weapon_shooting.h"

namespace kelmar {
namespace {

constexpr char WEAPON_HOLDER[] = "Armature/rig:Hips/rig:Spine/rig:Spine1/rig:Spine2/IkRigSystem/WeaponHolder";

// Degrees. A scope's is divided by its zoom, in whole numbers.
constexpr int defaultFieldOfView = 40;
constexpr int SCOPE_FIELD_OF_VIEW = 90;

} // namespace

// `WeaponShooting::Init` has to run first, as it finds the `aimEye` and `rearSight` that are read
// here.
void FirstPersonAimCamera::Init(const AvatarSetup& avatar) {
    const Object& holder = *avatar.myCharacter->FindChild(WEAPON_HOLDER);
    const WeaponShooting& weapon = *avatar.WeaponShooting;
    const Vec3 held = weapon.GetObject().LocalPosition();
    eyeAimTransform = holder.Child(0);
    rearSightTransform = holder.Child(1);
    eyeAimTransform->SetLocalPosition(weapon.aimEye->LocalPosition() + held);
    rearSightTransform->SetLocalPosition(weapon.rearSight->LocalPosition() + held);
    SetScopeZoom(1);
}

void FirstPersonAimCamera::SetScopeZoom(int zoom) {
    // A zoom of 4 gives 90 / 4 = 22 degrees; 1 or less gives 40.
    const int degrees = zoom > 1 ? SCOPE_FIELD_OF_VIEW / zoom : defaultFieldOfView;
    GetObject().Get<Camera>()->fieldOfView = static_cast<float>(degrees);
}

void FirstPersonAimCamera::OnLateFrame() {
    if (!eyeAimTransform || !rearSightTransform) return;
    Object& camera = GetObject();
    // Each frame closes a fixed share of the gap: at speed 10 a fifth, since 50 closes it whole.
    camera.SetPosition(Lerp(camera.Position(), eyeAimTransform->Position(), speed * Time::PHYSICS_STEP));
    camera.LookAt(rearSightTransform->Position());
}

} // namespace kelmar
