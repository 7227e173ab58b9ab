/*
 * Health and stamina are plain numbers here: damage, healing and use only move them, and the two
 * checks afterwards bring them back into range and notice death.
 */
#include "survivor/stats/character_stats.h"

#include "platform/core/door.h"

namespace kelmar {

void CharacterStats::CheckHealth() {
    currentHealth = std::min(currentHealth, maxHealth);
    if (currentHealth > 0 || isDead) return;
    currentHealth = 0;
    // Set before `Die`, so a check made from inside it returns early and death is handled once.
    isDead = true;
    Die();
}

void CharacterStats::CheckStamina() {
    currentStamina = std::clamp(currentStamina, 0.0f, maxStamina);
}

void CharacterStats::ConsumeStamina(float amount) {
    currentStamina -= amount * Time::Delta();
}

void CharacterStats::RegenerateStamina() {
    if (Time::Now() - lastRegen <= staminaRegenSpeed || currentStamina >= maxStamina) return;
    currentStamina += staminaRegenAmount;
    lastRegen = Time::Now();
}

void CharacterStats::RegenerateHealth(float value) {
    if (!isDead) currentHealth += value;
}

void CharacterStats::TakeDamage(float damage) {
    if (!isDead) currentHealth -= damage;
}

void CharacterStats::TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool explosion) {
    if (isDead) return;
    lastDamageDirection = direction;
    lastDamageValue = damage;
    isLastDamageHead = isHeadshot;
    isExplosion = explosion;
    // Only the health loses the multiplied amount: a headshot of 30 takes 120, while
    // `lastDamageValue` stays 30.
    currentHealth -= isHeadshot ? damage * HEADSHOT_MULTIPLIER : damage;
}

} // namespace kelmar
