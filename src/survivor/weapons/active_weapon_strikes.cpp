/*
 * Runs strikes and throws by fading the body's melee layer in, firing a trigger and fading the
 * layer out on an animation event, and keeps the selected throwable in step with the inventory.
 * The contact event also deals the damage, on the local survivor alone. isMeleeAttacking and
 * isThrowing let the end of one action leave the layer to the other, and meleeFadeNumber lets a
 * newer fade replace an older one. StartMeleeAttack and StartThrowObject also tell PlayerSync, if
 * there is one.
 */
#include "common/audio/audio_manager.h"
#include "platform/animation/constraints.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/physics/physics.h"
#include "platform/ui/image.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/player_sync.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "survivor/throwables/object_launcher.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/hits.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/hud/ui_manager.h"

// Striking with a melee weapon and throwing, which share one layer of the body's animation.

namespace kelmar {
namespace {

constexpr int STRIKE_COUNT = 2;
constexpr float STRIKE_STAMINA = 250;
/// Metres from the weapon.
constexpr float STRIKE_REACH = 0.5f;

// Weights of the melee layer.
constexpr float STRIKE_WEIGHT = 0.9f;
constexpr float GRENADE_WEIGHT = 1;
constexpr float LANDMINE_WEIGHT = 0.3f;
constexpr float UNKNOWN_THROW_WEIGHT = 0.6f;
/// A fade jumps the last of its way.
constexpr float FADE_MARGIN = 0.1f;
// Per second.
constexpr float QUICK_FADE = 15;
constexpr float SLOW_FADE = 5;

constexpr std::string_view LANDMINE_ID = EnumName(Weapon::AmmoType::landmine01);
// The order here is the order in which the selection cycles.
constexpr std::array throwableObjectsId{EnumName(Weapon::AmmoType::m26), LANDMINE_ID};

Ref<Collider> NearestBodyPart(Vec3 blade) {
    Ref<Collider> nearest;
    float nearestDistance = INFINITE;
    for (const Ref<Collider>& collider : Use<Physics>().OverlapSphere(blade, STRIKE_REACH, Layers::shootableMask)) {
        if (!IsHeadOrBody(collider->Tag())) continue;
        // Measured to the nearest point of the collider, not to its centre. Of two parts at 0.4 m
        // and 0.2 m the second wins, and on a tie the first one found stays.
        const float distance = Distance(blade, collider->ClosestPoint(blade));
        if (distance < nearestDistance) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

void ActiveWeapon::StartMeleeAttack() {
    // The upper bound is excluded, so Range(1, 3) gives 1 or 2. PlayerSync gets the same number,
    // so that the same strike can be shown elsewhere.
    const int animationNum = Random::Range(1, STRIKE_COUNT + 1);
    StartRoutine(StartMeleeCoroutine(animationNum));
    if (avatar->PlayerSync) avatar->PlayerSync->MeleeAttack(animationNum);
}

Routine ActiveWeapon::StartMeleeCoroutine(int animationNum) {
    isMeleeAttacking = true;
    co_await FadeMeleeLayer(STRIKE_WEIGHT, QUICK_FADE);
    // The weapon may have been changed or put away during the fade. The strike is then called off,
    // and EndMeleeCoroutine clears the flag.
    if (!HoldsKnife()) {
        co_await EndMeleeCoroutine();
        co_return;
    }
    // For a melee weapon, bulletSpeed serves as the speed of the strike's animation.
    BodyAnimator().SetFloat(PlayerAnimator::MELEE_SPEED, activeWeapon->weapon->bulletSpeed);
    BodyAnimator().SetTrigger(PlayerAnimator::MELEE + std::to_string(animationNum));
    activeWeapon->PlaySwipeSound();
    if (IsLocal()) PC->PlayerStats->ConsumeStamina(STRIKE_STAMINA);
}

bool ActiveWeapon::HoldsKnife() const {
    return active && activeWeapon->IsKnife();
}

void ActiveWeapon::MeleeContactAnimatorEvent() {
    StartRoutine(EndMeleeCoroutine());
    if (IsLocal() && HoldsKnife()) StrikeNearestBody();
}

void ActiveWeapon::StrikeNearestBody() {
    const Vec3 blade = activeWeapon->GetObject().Position();
    const Ref<Collider> struck = NearestBodyPart(blade);
    if (!struck) return;
    const Vec3 point = struck->ClosestPoint(blade);
    const auto damage = static_cast<float>(activeWeapon->weapon->damage);
    // The wound's direction runs from the survivor's own position to the point struck, while the
    // blood's runs from the blade.
    Wound(*struck, damage, Normalized(point - GetObject().Position()), false, false);
    ShowOwnEffect(point, Normalized(point - blade), Tags::BLOOD);
    activeWeapon->PlayImpactSound(point);
}

Routine ActiveWeapon::EndMeleeCoroutine() {
    // While a throw is under way the layer is left up for it, and EndThrowCoroutine is left to
    // lower it.
    if (!isThrowing) co_await FadeMeleeLayer(0, SLOW_FADE);
    isMeleeAttacking = false;
}

void ActiveWeapon::UpdateThrowableSlot() {
    Asset<Item>& selected = PC->objectLauncher->item;
    if (selected && Inventory::instance->IsItemAvailable(selected->id))
        hud->throwSlot->sprite = selected->icon;
    else if (!SelectNextThrowableObjectAvailable())
        selected = nullptr;
    hud->EnableDisableThrowableButton(selected != nullptr);
}

bool ActiveWeapon::SelectNextThrowableObjectAvailable() {
    // Starts after the current index and comes back to it last. From index 1 of two, step 1 tries
    // 0 and step 2 tries 1, so a kind that is the sole one left can be selected again.
    for (size_t step = 1; step <= throwableObjectsId.size(); ++step) {
        const size_t index = (selectedThrowableIndex + step) % throwableObjectsId.size();
        if (const Inventory::ItemSlot* held = Inventory::instance->GetItemSlot(throwableObjectsId[index])) {
            PC->objectLauncher->item = held->item;
            hud->throwSlot->sprite = held->item->icon;
            selectedThrowableIndex = index;
            return true;
        }
    }
    return false;
}

void ActiveWeapon::OnSelectNextThrowableObject() {
    // Copied before the search overwrites the item, so that the sound plays just for a real change
    // of selection.
    const Asset<Item> previous = PC->objectLauncher->item;
    if (SelectNextThrowableObjectAvailable() && previous && previous != PC->objectLauncher->item)
        AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_01);
}

void ActiveWeapon::StartThrowObject() {
    StartRoutine(StartThrowCoroutine());
    if (avatar->PlayerSync) avatar->PlayerSync->ThrowObject();
}

Routine ActiveWeapon::StartThrowCoroutine() {
    float weight = UNKNOWN_THROW_WEIGHT;
    if (const Asset<Item>& item = PC->objectLauncher->item)
        weight = item->id == LANDMINE_ID ? LANDMINE_WEIGHT : GRENADE_WEIGHT;
    isThrowing = true;
    BodyAnimator().SetTrigger(PlayerAnimator::THROW_GRENADE);
    // Takes the support hand off the weapon for the throw; EndThrowCoroutine puts it back after
    // the layer has faded.
    SetSupportHandWeight(0);
    co_await FadeMeleeLayer(weight, SLOW_FADE);
}

void ActiveWeapon::ThrowEndAnimatorEvent() {
    StartRoutine(EndThrowCoroutine());
}

Routine ActiveWeapon::EndThrowCoroutine() {
    if (!isMeleeAttacking) co_await FadeMeleeLayer(0, SLOW_FADE);
    SetSupportHandWeight(1);
    isThrowing = false;
}

/// Gives way to a later fade: a strike's and a throw's, pulling against each other, would never end.
Routine ActiveWeapon::FadeMeleeLayer(float target, float rate) {
    constexpr int LAYER = PlayerAnimator::MeleeLayerIndex;
    const int number = ++meleeFadeNumber;
    // The sign lets one test serve both ways. Rising from 0 to 0.9, the loop ends once the weight
    // reaches 0.8; falling from 0.9 to 0, it ends at 0.1. A weight already past a positive target,
    // such as 1 for a target of 0.3, skips the loop and is set at once.
    const float direction = target > 0 ? 1 : -1;
    while ((target - BodyAnimator().GetLayerWeight(LAYER)) * direction > FADE_MARGIN) {
        BodyAnimator().SetLayerWeightSmoothly(LAYER, target, Time::Delta() * rate);
        co_await NextFrame();
        // An overtaken fade leaves without setting its final weight, which would undo the newer
        // one's progress. Its caller still carries on from there.
        if (number != meleeFadeNumber) co_return;
    }
    BodyAnimator().SetLayerWeight(LAYER, target);
}

void ActiveWeapon::SetSupportHandWeight(float weight) {
    handIK->GetObject().Child(0)->Get<Constraint>()->SetWeight(weight);
}

} // namespace kelmar
