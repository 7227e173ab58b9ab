#pragma once

#include "platform/core/object.h"
#include "platform/relay/room.h"

namespace kelmar {

/// The health and stamina of a survivor or an infected. The dead take no damage and are not healed.
class CharacterStats : public Component {
public:
    static constexpr float HEADSHOT_MULTIPLIER = 4;

    /// Caps the health, and calls `Die` once when none is left.
    virtual void CheckHealth();
    virtual void CheckStamina();
    virtual void Die() {}
    /// `amount` is per second, and one frame's share of it is taken.
    virtual void ConsumeStamina(float amount);
    virtual void RegenerateStamina();
    virtual void RegenerateHealth(float value);
    // Neither of these two checks the health.
    virtual void TakeDamage(float damage);
    virtual void TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool explosion);

    bool IsHealthMaximum() const { return currentHealth == maxHealth; }

    float maxHealth = 100;
    float maxStamina = 100;
    float maxHunger = 100;
    float currentHealth = 0;
    float currentStamina = 0;
    float currentHunger = 0;

    float lastRegen = 0;
    /// Seconds between two regenerations.
    float staminaRegenSpeed = 0.1f;
    float staminaRegenAmount = 0.2f;

    // The last damage taken.
    Vec3 lastDamageDirection{0};
    float lastDamageValue = 0;
    bool isLastDamageHead = false;
    bool isExplosion = false;
    /// The player who dealt it, or `NO_ACTOR`.
    int killerActorNumber = NO_ACTOR;

    bool isDead = false;
};

} // namespace kelmar
