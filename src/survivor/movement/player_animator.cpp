/*
 * Forwards parameters, layer weights and speed to the model's animator, and builds the stance,
 * hold and aiming changes on top of them. Such a change writes its parameters first and fires the
 * `Grounded` trigger last, so the new values are in place when the trigger is set.
 */
#include "survivor/movement/player_animator.h"

#include "platform/animation/animator.h"
#include "platform/core/door.h"

namespace kelmar {
namespace {

constexpr float DAMPING_SECONDS = 0.2f;

} // namespace

void PlayerAnimator::SetTrigger(std::string_view parameter) {
    animator->SetTrigger(parameter);
}

void PlayerAnimator::SetBool(std::string_view parameter, bool state) {
    animator->SetBool(parameter, state);
}

void PlayerAnimator::SetInt(std::string_view parameter, int value) {
    animator->SetInt(parameter, value);
}

void PlayerAnimator::SetFloat(std::string_view parameter, float value) {
    animator->SetFloat(parameter, value);
}

bool PlayerAnimator::IsBoolActive(std::string_view parameter) const {
    return animator->GetBool(parameter);
}

void PlayerAnimator::SetLayerWeight(int layerIndex, float weight) {
    animator->SetLayerWeight(layerIndex, weight);
}

float PlayerAnimator::GetLayerWeight(int layerIndex) const {
    return animator->GetLayerWeight(layerIndex);
}

// Starts from the present weight, so repeated calls close in by ever smaller steps: from 0 towards
// 1 at 0.25, the weight becomes 0.25, then 0.4375.
void PlayerAnimator::SetLayerWeightSmoothly(int layerIndex, float targetWeight, float speed) {
    SetLayerWeight(layerIndex, Lerp(GetLayerWeight(layerIndex), targetWeight, speed));
}

void PlayerAnimator::SetSpeed(float value) {
    animator->SetSpeed(value);
}

void PlayerAnimator::SetPosX(float value) {
    animator->SetFloat(POS_X, value, DAMPING_SECONDS, Time::Delta());
}

void PlayerAnimator::SetPosY(float value) {
    animator->SetFloat(POS_Y, value, DAMPING_SECONDS, Time::Delta());
}

// Fires the trigger directly, so unlike a stance change it does not raise `onGroundedCallback`.
void PlayerAnimator::SetAimingState(bool state) {
    SetBool(IS_AIMING, state);
    SetTrigger(GROUNDED);
}

void PlayerAnimator::SetGroundedTrigger() {
    SetTrigger(GROUNDED);
    onGroundedCallback.Raise();
}

void PlayerAnimator::Hold(std::string_view chosen) {
    // Writes all three flags, so a previous hold cannot stay set beside the new one.
    for (const std::string_view each : {IS_HANDS, IS_RIFLE, IS_PISTOL}) SetBool(each, each == chosen);
    SetTrigger(GROUNDED);
}

void PlayerAnimator::SetStance(int pose) {
    SetInt(POSE, pose);
    SetGroundedTrigger();
}

} // namespace kelmar
