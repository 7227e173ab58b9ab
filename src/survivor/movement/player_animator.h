/*
 * Wraps one animator so that other code changes stances and weapon holds through named calls
 * rather than raw parameters. Holds and stances each go through a private helper that sets
 * parameters and then fires `Grounded`; stances also notify the subscribers of
 * `onGroundedCallback`, holds do not.
 */
#pragma once

#include <string_view>

#include "platform/core/event.h"

namespace kelmar {

class Animator;

/// Drives the animator of a survivor's model, and knows the names of its parameters and layers.
class PlayerAnimator {
public:
    using OnGrounded = Event<>;

    // These strings go to the animator as they stand, so each has to match a parameter there,
    // spaces and capitals included.
    static constexpr char POS_X[] = "Pos X";
    static constexpr char POS_Y[] = "Pos Y";
    static constexpr char GROUNDED[] = "Grounded";
    static constexpr char POSE[] = "Pose";
    static constexpr char JUMP[] = "Jump";
    static constexpr char IS_AIMING[] = "IsAiming";
    static constexpr char IS_HANDS[] = "IsHands";
    static constexpr char IS_RIFLE[] = "IsRifle";
    static constexpr char IS_PISTOL[] = "IsPistol";
    static constexpr char WEAPON_PUT_AWAY[] = "Weapon Put Away";
    static constexpr char WEAPON_PULL_OUT[] = "Weapon Pull Out";
    static constexpr char MELEE[] = "Melee";
    static constexpr char MELEE_SPEED[] = "MeleeSpeed";
    static constexpr char THROW_GRENADE[] = "ThrowGrenade";

    // Positions among the animator's layers; reordering the layers there means changing these.
    static constexpr int SecondaryLayerIndex = 1;
    static constexpr int HolsterLayerIndex = 2;
    static constexpr int MeleeLayerIndex = 3;

    // Written to `Pose` as numbers and also compared with the controller's `poseIndex`.
    static constexpr int POSE_UP = 0;
    static constexpr int POSE_CROUCH = 1;
    static constexpr int POSE_PRONE = 2;

    // The animator must not be null: the methods use it unchecked.
    explicit PlayerAnimator(Ref<Animator> modelAnimator) : animator(modelAnimator) {}

    void SetTrigger(std::string_view parameter);
    void SetBool(std::string_view parameter, bool state);
    void SetInt(std::string_view parameter, int value);
    void SetFloat(std::string_view parameter, float value);
    bool IsBoolActive(std::string_view parameter) const;
    void SetLayerWeight(int layerIndex, float weight);
    float GetLayerWeight(int layerIndex) const;
    /// One step of the share `speed`, 0..1, of the way.
    void SetLayerWeightSmoothly(int layerIndex, float targetWeight, float speed);
    void SetSpeed(float value);

    // Damped, so call them every frame.
    void SetPosX(float value);
    void SetPosY(float value);

    void ActiveHandsState() { Hold(IS_HANDS); }
    void ActiveRifleState() { Hold(IS_RIFLE); }
    void ActivePistolState() { Hold(IS_PISTOL); }
    void SetAimingState(bool state);

    void SetUpState() { SetStance(POSE_UP); }
    void SetCrouchState() { SetStance(POSE_CROUCH); }
    void SetProneState() { SetStance(POSE_PRONE); }
    /// Raises `onGroundedCallback` too.
    void SetGroundedTrigger();
    // Fires the trigger without raising the callback.
    void Relay_SetGroundedTrigger() { SetTrigger(GROUNDED); }

    Ref<Animator> animator;
    OnGrounded onGroundedCallback;

private:
    // `chosen` is one of the three hold flags; any other text would clear all of them.
    void Hold(std::string_view chosen);
    void SetStance(int pose);
};

} // namespace kelmar
