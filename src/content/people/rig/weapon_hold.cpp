#include "content/people/rig/weapon_hold.h"

#include "content/items/weapon_model.h"
#include "content/people/skeleton.h"

namespace kelmar::content {
namespace {

using Type = Weapon::WeaponType;

/// Turned, with `point` of the weapon on the slot's anchor.
Placement HungBy(Vec3 point, Quat rotation) {
    return {-(rotation * point), rotation};
}

Placement InSlot(Type type, const WeaponModel& model, Side side) {
    constexpr float SHEATH_RAKE = 20;
    if (type == Type::Knife) return HungBy({}, Euler(180 + SHEATH_RAKE, 0, 0));
    if (type == Type::Pistol) return HungBy({}, Euler(85, 0, 0));
    // Muzzle up beside the pack, with the magazine pointing back and outwards.
    return HungBy({0, model.muzzle.y, model.bounds.Center().z}, LookRotation(UP, {-Sign(side) * 0.6f, 0, 1}));
}

} // namespace

Vec3 HeldPosition(Type type, const WeaponModel& model) {
    if (type == Type::Knife) return {};
    return type == Type::Pistol ? Vec3{0, -model.rearSight.y, 0} : -model.butt;
}

Placement SupportGrip(const WeaponModel& model) {
    // Under a fore-end the hand comes in from the side and from behind, which eases the wrist and keeps the
    // fingertips out of the sights.
    constexpr Vec3 SINK{0, -0.008f, 0};
    const Placement& grip = model.leftGrip;
    const bool alongTheBarrel = std::abs(Dot(grip.rotation * UP, FORWARD)) > 0.5f;
    return alongTheBarrel ? Placement{grip.position + SINK, Euler(0, -12, -28) * grip.rotation} : grip;
}

void FitToHands(Weapon& weapon, const WeaponModel& model) {
    const Placement held{HeldPosition(weapon.weaponType, model)};
    weapon.right_hand_grip_transform = ToWeaponPose(held * model.rightGrip);
    weapon.left_hand_grip_pos_transform = ToWeaponPose(held * SupportGrip(model));
    weapon.slot_transform_1 = ToWeaponPose(InSlot(weapon.weaponType, model, Side::Right));
    weapon.slot_transform_2 = ToWeaponPose(InSlot(weapon.weaponType, model, Side::Left));
}

Weapon::Pose ToWeaponPose(const Placement& placement) {
    return {placement.position, EulerAngles(placement.rotation)};
}

Placement ToPlacement(const Weapon::Pose& pose) {
    return {pose[0], Euler(pose[1])};
}

} // namespace kelmar::content
