/*
 * Ties three resource paths to the makers of their animator controllers, loads each controller by
 * the same path, and gives an infected its animator.
 */
#include "content/people/clips/controllers.h"

#include "platform/animation/animator.h"
#include "platform/core/door.h"

namespace kelmar::content {
namespace {

// Registering and loading share these constants, so that a renamed path cannot part a controller
// from its maker.
constexpr char HUMAN[] = "Human/Animation/Body";
constexpr char WEAPON_RIG[] = "Human/Animation/WeaponRig";
constexpr char INFECTED[] = "Zombies/Animation/Body";

} // namespace

void AddControllers(Resources& resources) {
    resources.Add<AnimatorController>(HUMAN, MakeHumanController);
    resources.Add<AnimatorController>(WEAPON_RIG, MakeWeaponRigController);
    resources.Add<AnimatorController>(INFECTED, MakeInfectedController);
}

Asset<AnimatorController> LoadHumanController() {
    return Load<AnimatorController>(HUMAN);
}

Asset<AnimatorController> LoadWeaponRigController() {
    return Load<AnimatorController>(WEAPON_RIG);
}

Asset<AnimatorController> LoadInfectedController() {
    return Load<AnimatorController>(INFECTED);
}

Animator& AddInfectedAnimator(Object& root) {
    Animator& animator = root.Add<Animator>(LoadInfectedController());
    // Without a random shift, infected that are added together would move in step.
    animator.ShiftCycles(Random::Value());
    animator.SkipPoseWhileUnseen();
    return animator;
}

} // namespace kelmar::content
