#pragma once

#include "platform/physics/listeners.h"
#include "survivor/items/weapon.h"
#include "survivor/throwables/throwable_object.h"

namespace kelmar {

/// Arms itself once it has settled. Then the infected set it off, and survivors do not. A blast sets it off at any
/// time, on whichever peer that blast happens, so every copy knows its strength. Its object needs a `BoxCollider`.
class Landmine final : public ThrowableObject, public TriggerListener {
public:
    struct LandmineParamenters : Blast {
        explicit LandmineParamenters(Weapon::AmmoType type);
    };

    explicit Landmine(Weapon::AmmoType type) : landmine(type) {}

    void Init(float throwValue) override;
    /// At most once.
    void Detonation();
    void DelayDetonation();

    void OnTriggerEnter(Collider& other) override;

private:
    void Throw(float throwValue) override;
    void SetDetectionPhysics();
    Routine SetDetectionPhysicsDelay();
    Routine DelayDetonationCoroutine();
    void ExplosionLogic();

    LandmineParamenters landmine;
    bool hasExploded = false;
};

} // namespace kelmar
