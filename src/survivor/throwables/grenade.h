#pragma once

#include "survivor/items/weapon.h"
#include "survivor/throwables/throwable_object.h"

namespace kelmar {

/// Explodes when its fuse has burnt down, and sets off the landmines in range.
class Grenade final : public ThrowableObject {
public:
    struct GrenadeParamenters : Blast {
        explicit GrenadeParamenters(Weapon::AmmoType type);

        /// Seconds.
        float detonationTimer = 4;
    };

    explicit Grenade(Weapon::AmmoType type) : grenade(type) {}

    void Init(float throwValue) override;

private:
    void Throw(float throwValue) override;
    void Activation();
    Routine DetonationCounterCoroutine();
    void Detonation();
    void ExplosionLogic();

    GrenadeParamenters grenade;
};

} // namespace kelmar
