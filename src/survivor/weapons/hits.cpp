/*
 * Tells heads and bodies from everything else by tag alone, and hands damage to the struck limb's
 * owner and effects to the shared pool.
 */
#include "survivor/weapons/hits.h"

#include "platform/physics/collider.h"
#include "survivor/effects/objects_pool.h"
#include "survivor/player/damageable.h"
#include "zone/game/game_manager.h"
#include "zone/game/tags.h"

namespace kelmar {

bool IsHead(std::string_view tag) {
    return tag == Tags::PLAYER_HEAD_COLLIDER || tag == Tags::ENEMY_HEAD_COLLIDER;
}

bool IsHeadOrBody(std::string_view tag) {
    return IsHead(tag) || tag == Tags::PLAYER_BODY_COLLIDER || tag == Tags::ENEMY_BODY_COLLIDER;
}

void Wound(const Collider& limb, float damage, Vec3 direction, bool isHeadshot, bool isExplosion) {
    // The limb itself need not be damageable, as the search climbs through its parents. Where it
    // finds nobody, the damage is dropped.
    if (const Ref<IDamageable> victim = limb.GetObject().GetInParents<IDamageable>())
        victim->TakeDamage(damage, direction, isHeadshot, true, isExplosion);
}

void ShowOwnEffect(Vec3 point, Vec3 normal, const std::string& effect) {
    GameManager::instance->Pool->ParticleEffects.SetParticles(point, normal, effect, true);
}

} // namespace kelmar
