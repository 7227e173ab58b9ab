/*
 * Walks through a pattern of kicks, one for each shot, wrapping at its end and scaling each by the
 * stance. The multiplier starts at 0, so shots do not kick until `SetStabilityValue` has been
 * given a known stance.
 */
#include "survivor/weapons/weapon_recoil.h"

#include "platform/animation/animator.h"
#include "platform/camera_rig/impulse_source.h"
#include "platform/core/door.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"

namespace kelmar {
namespace {

constexpr float upStabilityValue = 1;
constexpr float crouchStabilityValue = 0.5f;
constexpr float proneStatiblityValue = 0.2f;
constexpr int RECOIL_LAYER = 1;

} // namespace

void WeaponRecoil::SetStabilityValue(int poseIndex) {
    if (poseIndex == PlayerAnimator::POSE_UP) stabilityMultiplier = upStabilityValue;
    if (poseIndex == PlayerAnimator::POSE_CROUCH) stabilityMultiplier = crouchStabilityValue;
    if (poseIndex == PlayerAnimator::POSE_PRONE) stabilityMultiplier = proneStatiblityValue;
}

void WeaponRecoil::Reset() {
    index = static_cast<size_t>(Random::Range(0, static_cast<int>(recoilPattern.size())));
}

Vec2 WeaponRecoil::GetRecoil() {
    if (cameraShake) cameraShake->GenerateImpulse(CameraController::thirdPersonCameraTransform->Forward());
    Relay_Recoil();
    // The shake and the jolt come first, so a weapon without a pattern still has both. This return
    // also keeps `NextIndex` from dividing by a size of zero.
    if (recoilPattern.empty()) return {};
    index = NextIndex(index);
    return recoilPattern[index] * stabilityMultiplier;
}

void WeaponRecoil::Relay_Recoil() {
    rigController->Play("recoil_" + weaponName, RECOIL_LAYER);
}

} // namespace kelmar
