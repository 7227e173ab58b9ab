/*
 * Poses a human rig with weapons outside a running game, by setting animator parameters,
 * constraint weights and local placements directly. PrepareForFigures has to run on the world
 * first, as it registers the animation system and the content that the rig and weapons load. After
 * that Equip, Stow, SetStance, SetAiming and Look each set their own part of the rig, and the
 * animation system works out the pose from it.
 */
#include "support/survivor_figure.h"

#include "content/items/item_paths.h"
#include "content/items/items.h"
#include "content/items/weapon_model.h"
#include "content/people/clips/controllers.h"
#include "content/people/rig/weapon_hold.h"
#include "content/sounds/sounds.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/constraints.h"
#include "platform/core/door.h"
#include "platform/core/tables.h"

namespace kelmar {
namespace {

using Type = Weapon::WeaponType;

Asset<Weapon> LoadWeapon(const std::string& name) {
    return Load<Weapon>(content::ItemPath(Item::WEAPON_FOLDER, name));
}

Object& AddWeapon(Object& anchor, const std::string& name, const Placement& placement) {
    Object& weapon = anchor.AddChild(name, placement);
    content::AddWeaponModel(weapon, *content::LoadWeaponModel(name));
    return weapon;
}

} // namespace

void PrepareForFigures(World& world) {
    world.Provide<AnimationSystem>(world);
    world.Provide<Tables>(Tables::BesideProgram());
    content::AddSounds(world.GetResources());
    content::AddItems(world.GetResources());
    content::AddControllers(world.GetResources());
}

// The rig is built onto root, so root must stay declared before it.
SurvivorFigure::SurvivorFigure(World& world) : root(world.Create("Survivor")), rig(content::AddHumanRig(root)) {}

void SurvivorFigure::Equip(const std::string& weaponName) {
    if (weapon) weapon->SetActive(false).Destroy();
    const Asset<Weapon> record = LoadWeapon(weaponName);
    // Empty hands count as a knife: an empty name has no weapon record, and both cases set
    // IsHands.
    const Type type = record ? record->weaponType : Type::Knife;
    rig.animator->SetBool("IsHands", type == Type::Knife);
    rig.animator->SetBool("IsPistol", type == Type::Pistol);
    rig.animator->SetBool("IsRifle", type == Type::Rifle || type == Type::Shotgun);
    // The two weights are opposites. Guns are held by hand IK, while a knife leaves IK off and
    // lets the constraint carry the weapon's parent.
    rig.handIK->SetWeight(type == Type::Knife ? 0 : 1);
    rig.activeWeaponParent->Get<ParentConstraint>()->SetWeight(type == Type::Knife ? 1 : 0);
    if (!record) return;

    weapon = AddWeapon(*rig.activeWeaponParent, weaponName,
                       {content::HeldPosition(type, *content::LoadWeaponModel(weaponName))});
    rig.right_hand_grip->SetLocalPlacement(content::ToPlacement(record->right_hand_grip_transform));
    rig.left_hand_grip->SetLocalPlacement(content::ToPlacement(record->left_hand_grip_pos_transform));
    // Child 0 is the constraint that SetStance turns on for pose 0, so the placement for a pistol
    // or a longer gun shows in that pose.
    rig.weaponPose->GetObject().Child(0)->SetLocalPlacement(
        content::ToPlacement(type == Type::Pistol ? rig.pistolPoseUp : rig.riflePoseUp));
}

// Needs a name that has a weapon record. Nothing is taken out of the slot first, so stowing twice
// leaves two models there. `second` chooses the parent for primaries only, but the transform for
// every type.
void SurvivorFigure::Stow(const std::string& weaponName, bool second) {
    const Asset<Weapon> record = LoadWeapon(weaponName);
    const Ref<Object> primary = second ? rig.primarySlotParent_2 : rig.primarySlotParent_1;
    const Ref<Object> slot = record->weaponType == Type::Knife    ? rig.knifeSlotParent
                             : record->weaponType == Type::Pistol ? rig.pistolSlotParent
                                                                  : primary;
    AddWeapon(*slot, weaponName, content::ToPlacement(second ? record->slot_transform_2 : record->slot_transform_1));
}

void SurvivorFigure::SetStance(int pose) {
    // Maps a pose to its child of weaponPose; child 1 is passed over. Pose 1 turns on child 2 and
    // turns off 0 and 3. A pose outside 0 to 2 would leave all three off.
    constexpr std::array CHILD_FOR_POSE{0, 2, 3};
    const bool prone = pose == 2;
    rig.animator->SetInt("Pose", pose);
    rig.animator->SetLayerWeight(1, prone ? 0 : 1);
    for (int each = 0; each < 3; ++each) {
        rig.weaponPose->GetObject().Child(CHILD_FOR_POSE[each])->Get<Constraint>()->SetWeight(each == pose ? 1 : 0);
        rig.aimBodyLayer->GetObject().Child(each)->Get<Constraint>()->SetWeight(prone ? 0 : 1);
    }
}

void SurvivorFigure::SetAiming(bool aiming) {
    rig.animator->SetBool("IsAiming", aiming);
    rig.aimLayer->SetWeight(aiming ? 1 : 0);
}

void SurvivorFigure::Look(float pitch) {
    // Puts the target 20 units away from a point 1.3 above the root. At pitch 30 it rises by 20 *
    // sin 30 = 10, to a height of 11.3; the minus sign makes positive pitch look up.
    rig.lookAtTarget->SetLocalPosition(UP * 1.3f + Euler(-pitch, 0, 0) * FORWARD * 20.0f);
}

void SurvivorFigure::Move(Vec2 parameters) {
    rig.animator->SetFloat("Pos X", parameters.x);
    rig.animator->SetFloat("Pos Y", parameters.y);
}

} // namespace kelmar
