#pragma once

#include "platform/core/math.h"

namespace kelmar {

/// What weapons, explosions and the infected can hurt.
class IDamageable {
public:
    /// Called on the attacker's peer. `direction` is where the blow travels, or zero.
    virtual void TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool fromPlayer, bool isExplosion) = 0;

protected:
    ~IDamageable() = default;
};

} // namespace kelmar
