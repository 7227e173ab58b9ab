/*
 * Carries a landmine from drop to blast. The base class throws it and later removes its physics,
 * which raises the callback that turns its collider into a trigger. From then on an infected can
 * set it off, and another explosion can do so directly or after a delay.
 */
#include "survivor/throwables/landmine.h"

#include "common/audio/sound_names.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "survivor/throwables/impact_effect.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

/// Of a throw's strength: it is only dropped ahead.
constexpr float DROP_SHARE = 0.1f;
constexpr float DETECTION_DELAY = 1;
constexpr float CHAIN_DELAY = 0.7f;

Blast BlastOf(Weapon::AmmoType type) {
    if (type != Weapon::AmmoType::landmine01) return {.range = 15, .letalRange = 8, .damage = 100, .noise = 70};
    return {.range = 9,
            .letalRange = 5,
            .damage = 250,
            .noise = 70,
            .groundImpactClipName = SoundNames::GRENADE_GROUND_IMPACT};
}

} // namespace

Landmine::LandmineParamenters::LandmineParamenters(Weapon::AmmoType type) : Blast(BlastOf(type)) {}

void Landmine::Init(float throwValue) {
    onPhysicsDeletedCallback.Subscribe(this, &Landmine::SetDetectionPhysics);
    // Must precede `Throw`, which reads it when it creates the body and sets the mine upright.
    freezeRotation = true;
    GetObject().Add<ImpactEffect>(landmine.groundImpactClipName);
    Throw(throwValue);
}

void Landmine::Throw(float throwValue) {
    ThrowableObject::Throw(throwValue * DROP_SHARE);
}

void Landmine::SetDetectionPhysics() {
    // Done only once the falling body is gone, since a trigger does not rest on the ground.
    GetObject().Get<BoxCollider>()->SetTrigger(true);
    StartRoutine(SetDetectionPhysicsDelay());
}

Routine Landmine::SetDetectionPhysicsDelay() {
    co_await Seconds(DETECTION_DELAY);
    GetObject().Add<PhysicsBody>(BodySettings{.gravity = false, .kinematic = true});
}

void Landmine::OnTriggerEnter(Collider& other) {
    const bool isInfected = other.Tag() == Tags::ENEMY_HEAD_COLLIDER || other.Tag() == Tags::ENEMY_BODY_COLLIDER;
    // Only the owner's copy reacts, so one step on the mine does not cause a blast on each peer.
    if (isInfected && other.GetObject().IsOnLayer(Layers::shootableMask) && IsOwnedLocally()) Detonation();
}

void Landmine::Detonation() {
    if (hasExploded) return;
    ExplosionLogic();
    DestroyObject();
}

void Landmine::DelayDetonation() {
    StartRoutine(DelayDetonationCoroutine());
}

Routine Landmine::DelayDetonationCoroutine() {
    co_await Seconds(CHAIN_DELAY);
    Detonation();
}

void Landmine::ExplosionLogic() {
    // Raised before the search, so mines that reach each other cannot set one another off for
    // ever.
    hasExploded = true;
    const Vec3 centre = GetObject().Position();
    for (const Ref<Collider>& collider : Explode(landmine, Tags::MINE_EXPLOSION)) {
        const Ref<Landmine> next = collider->GetObject().Get<Landmine>();
        // With `landmine01`, a mine 4 metres away follows after 0.7 seconds, while one at 7 metres
        // is reached but left alone.
        if (next && Distance(centre, collider->ClosestPoint(centre)) <= landmine.letalRange) next->DelayDetonation();
    }
}

} // namespace kelmar
