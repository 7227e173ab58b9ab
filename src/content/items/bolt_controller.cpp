/*
 * Builds the animation that cycles a firearm's action. `StrokeOf` picks a timing, `Cycle` turns it
 * into position and rotation tracks for the bolt object, and the registered factory wraps them in
 * a controller when it is first loaded.
 */
#include "content/items/bolt_controller.h"

#include "content/items/item_paths.h"
#include "content/items/weapon_model.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/door.h"
#include "survivor/items/weapon.h"

namespace kelmar::content {
namespace {

struct Stroke {
    float seconds;
    /// How far the action is open, at even steps.
    std::vector<float> openness;
};

/// Those that are worked by hand keep time with the hands' clips.
Stroke StrokeOf(const Weapon& weapon, const WeaponModel& model) {
    // Five samples make four steps, so a self-loading action is fully open after 0.0175 s.
    if (!weapon.hasBoltAction) return {0.07f, {0, 1, 0.75f, 0.35f, 0}};
    const bool isPump = weapon.weaponType == Weapon::WeaponType::Shotgun && model.leverSwing == 0;
    // A shotgun whose model has a lever swing is no pump and takes the longer stroke below, which
    // stays shut for its first 0.24 s.
    if (isPump) return {0.45f, {0, 0, 0.5f, 1, 0.5f, 0}};
    return {0.6f, {0, 0, 0, 0, 0, 0.26f, 0.74f, 1, 0.74f, 0.26f, 0}};
}

Asset<AnimationClip> Cycle(const WeaponModel& model, const Stroke& stroke) {
    Track position{BOLT_OBJECT, Channel::Position}, rotation{BOLT_OBJECT, Channel::Rotation};
    for (const float open : stroke.openness) {
        const Quat swing = Euler(-model.leverSwing * open, 0, 0);
        // Turning about the pivot, not the origin, needs this offset: pivot minus turned pivot.
        // The travel then pulls it back. At `open` = 0 both vanish and the bolt is at rest.
        position.samples.push_back(
            ToSample(model.leverPivot - swing * model.leverPivot - FORWARD * model.boltTravel * open));
        rotation.samples.push_back(ToSample(swing));
    }
    return MakeAsset(AnimationClip{.length = stroke.seconds, .tracks = {position, rotation}});
}

} // namespace

Asset<AnimatorController> LoadBoltController(std::string_view weaponName) {
    return Load<AnimatorController>(ItemPath(BOLT_CONTROLLERS, weaponName));
}

void AddBoltController(Resources& resources, std::string_view weaponName) {
    // Owns a copy of the name, since the text behind the view may be gone when the factory runs.
    resources.Add<AnimatorController>(ItemPath(BOLT_CONTROLLERS, weaponName), [name = std::string(weaponName)] {
        const WeaponModel& model = *LoadWeaponModel(name);
        const Asset<AnimationClip> cycle =
            Cycle(model, StrokeOf(*Load<Weapon>(ItemPath(Item::WEAPON_FOLDER, name)), model));
        return AnimatorController({}, {{.states = {{.name = "Closed"}, {.name = "bolt_" + name, .clip = cycle}}}});
    });
}

} // namespace kelmar::content
