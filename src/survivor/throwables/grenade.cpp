/*
 * Runs a grenade from throw to blast: `Init` adds the landing sound and throws it, the throw
 * starts the fuse, and the fuse ends in an explosion and the object's removal. The blast also sets
 * off landmines that it reaches.
 */
#include "survivor/throwables/grenade.h"

#include "common/audio/audio_manager.h"
#include "platform/core/door.h"
#include "platform/physics/collider.h"
#include "survivor/throwables/impact_effect.h"
#include "survivor/throwables/landmine.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

constexpr float LOWEST_PIN_PITCH = 0.98f;

Blast BlastOf(Weapon::AmmoType type) {
    if (type != Weapon::AmmoType::m26) return {.range = 10, .letalRange = 5, .damage = 100, .noise = 10};
    return {.range = 8,
            .letalRange = 4,
            .damage = 250,
            .noise = 70,
            .groundImpactClipName = AudioManager::GRENADE_GROUND_IMPACT};
}

} // namespace

Grenade::GrenadeParamenters::GrenadeParamenters(Weapon::AmmoType type) : Blast(BlastOf(type)) {}

void Grenade::Init(float throwValue) {
    GetObject().Add<ImpactEffect>(grenade.groundImpactClipName);
    Throw(throwValue);
}

void Grenade::Throw(float throwValue) {
    ThrowableObject::Throw(throwValue);
    Activation();
}

void Grenade::Activation() {
    AudioManager::instance->PlaySFX(AudioManager::GRENADE_PIN_01, 1, Random::Range(LOWEST_PIN_PITCH, 1.0f));
    StartRoutine(DetonationCounterCoroutine());
}

Routine Grenade::DetonationCounterCoroutine() {
    // The fuse runs from the throw, not from the landing, so a long flight can end in the air.
    co_await Seconds(grenade.detonationTimer);
    Detonation();
}

void Grenade::Detonation() {
    ExplosionLogic();
    DestroyObject();
}

void Grenade::ExplosionLogic() {
    if (!IsOwnedLocally()) return;
    // Mines go off at once anywhere in the full range, 8 metres for `m26`. One with several
    // colliders may turn up repeatedly, but explodes once.
    for (const Ref<Collider>& collider : Explode(grenade, Tags::SMALL_EXPLOSION))
        if (const Ref<Landmine> mine = collider->GetObject().Get<Landmine>()) mine->Detonation();
}

} // namespace kelmar
