#pragma once

#include "platform/core/resources.h"

namespace kelmar {
class Animator;
class AnimatorController;
} // namespace kelmar

namespace kelmar::content {

/// Registers the three controllers below.
void AddControllers(Resources& resources);

/// Metres a second that the human's legs cover when "Pos X" or "Pos Y" is 1. Backwards they cover half as much.
inline constexpr float HUMAN_SPEED = 3.5f;

/// The body of a survivor. Layer 0 moves it through its stances; 1 carries the arms' follow-through after a weapon is
/// put away or drawn; 2 holds the holster moves, and 3 the strikes and the throw. Without a rig it still shows a
/// figure.
Asset<AnimatorController> LoadHumanController();
/// For the object "IkRigSystem": "reload_" and "bolt_action_" on layer 0 and "recoil_" on layer 1, each followed by
/// the name of any firearm, and the two holster triggers.
Asset<AnimatorController> LoadWeaponRigController();

/// The values of an infected's parameter "Type".
enum class InfectedGait {
    Dragging, ///< Trails a dead leg, one shoulder low.
    Reaching, ///< Lurches with its arms out.
    Feral,    ///< Stoops low, twitching, and claws the air when it runs.
};

/// "PosY" is in metres a second, from 0 to about 6. Layer 1 holds the attacks and the flinches, whose events call
/// "Damage" and "TakeDamageAnimationEvent".
Asset<AnimatorController> LoadInfectedController();
/// To the root of an infected with a skeleton, at a point of its cycles that differs from one to the next.
Animator& AddInfectedAnimator(Object& root);

// The makers behind the three.

AnimatorController MakeHumanController();
AnimatorController MakeWeaponRigController();
AnimatorController MakeInfectedController();

/// The method that the human's clips call with a text.
inline constexpr char TEXT_EVENT[] = "OnAnimationEvent";
inline constexpr char PULL_OUT_TRIGGER[] = "Weapon Pull Out";
inline constexpr char PUT_AWAY_TRIGGER[] = "Weapon Put Away";

} // namespace kelmar::content
