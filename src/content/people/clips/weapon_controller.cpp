/*
 * Builds the weapon rig's animator, with one layer for handling and one for recoil, so that a kick
 * can play over whatever the hands are doing. It goes through the weapons in the item folder and
 * names their states by a prefix and the weapon's name. The transitions here lead out of these
 * states, or from one step of a reload to the next, but not into a reload, bolt action or recoil
 * from rest, so those have to be started by state name.
 */
#include "content/items/weapon_model.h"
#include "content/people/clips/controllers.h"
#include "content/people/clips/weapon_clips.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/door.h"
#include "survivor/items/weapon.h"

namespace kelmar::content {
namespace {

constexpr char READY[] = "Ready";
/// Seconds of cross-fade.
constexpr float SETTLE = 0.18f;
constexpr float TAKE_OVER = 0.05f;
constexpr float NEXT_KICK = 0.02f;

/// A state that plays its clip `passes` times and then gives way to `next`.
void AddStep(AnimatorLayer& layer, const std::string& name, AnimationClip clip, const std::string& next = READY,
             float passes = 1) {
    layer.states.push_back({.name = name, .clip = MakeAsset(std::move(clip)), .fadeIn = TAKE_OVER});
    // Steps that lead to another step get no fade, because their clips meet in the same pose. Only
    // the return to READY is smoothed.
    layer.transitions.push_back(
        {.from = {name}, .to = next, .afterPasses = passes, .fade = next == READY ? SETTLE : 0});
}

void AddReload(AnimatorLayer& layer, const Weapon& weapon, const WeaponModel& model) {
    const WeaponClips clips(weapon, model);
    const std::string reload = "reload_" + weapon.name;
    if (model.magazine) {
        AddStep(layer, reload, clips.MagazineReload());
        return;
    }
    // The game stops this once the weapon is full. It ends by itself too, for when the cartridges run out and for
    // another player's figure, whose rounds nobody counts.
    AddStep(layer, reload, clips.BeginLoading(), reload + "_cartridge");
    // The capacity limits the passes. With 8 rounds the loop lasts at most 8 * 0.58 = 4.64 s, or
    // 3.71 s for a pistol.
    AddStep(layer, reload + "_cartridge", clips.LoadCartridge(), reload + "_end",
            static_cast<float>(weapon.magazineCapacity));
    AddStep(layer, reload + "_end", clips.EndLoading());
}

} // namespace

AnimatorController MakeWeaponRigController() {
    AnimatorLayer handling{.states = {{.name = READY, .fadeIn = SETTLE}},
                           .transitions = {{.to = "Pull Out", .when = {{PULL_OUT_TRIGGER}}, .fade = TAKE_OVER},
                                           {.to = "Put Away", .when = {{PUT_AWAY_TRIGGER}}, .fade = SETTLE}}};
    AddStep(handling, "Pull Out", PullOutClip());
    AddStep(handling, "Put Away", PutAwayClip());
    AnimatorLayer recoil{.states = {{"Steady"}}};

    for (const Asset<Weapon>& weapon : LoadAll<Weapon>(Item::WEAPON_FOLDER)) {
        const Asset<WeaponModel> model = LoadWeaponModel(weapon->name);
        // The model is tested before it is dereferenced below. A weapon without one, or a knife,
        // gets no states at all.
        if (!model || weapon->weaponType == Weapon::WeaponType::Knife) continue;
        const WeaponClips clips(*weapon, *model);
        AddReload(handling, *weapon, *model);
        if (weapon->hasBoltAction) AddStep(handling, "bolt_action_" + weapon->name, clips.BoltAction());
        recoil.states.push_back(
            {.name = "recoil_" + weapon->name, .clip = MakeAsset(clips.Recoil()), .fadeIn = NEXT_KICK});
    }
    return {{{PULL_OUT_TRIGGER, ParameterKind::Trigger}, {PUT_AWAY_TRIGGER, ParameterKind::Trigger}},
            {std::move(handling), std::move(recoil)}};
}

} // namespace kelmar::content
