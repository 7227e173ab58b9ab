#pragma once

#include "platform/core/object.h"

namespace kelmar {

struct BodySettings {
    /// Kilograms; a few grams at the least.
    float mass = 1;
    /// The rate, per second, at which it loses speed and spin.
    float drag = 0;
    float angularDrag = 0.05f;
    /// The share of its speed that it keeps when it bounces.
    float bounciness = 0.25f;
    bool gravity = true;
    /// It cannot pass through anything, however fast it is.
    bool continuous = false;
    bool frozenRotation = false;
    /// It runs into movers and limbs as well as into obstacles.
    bool meetsFigures = true;
    /// It goes only where its object is put.
    bool kinematic = false;
};

/// Lets its object fall, bounce and slide, shaped by the solid colliders on it and below it that have no nearer body.
/// Add it and destroy it at any time. The object is placed smoothly between steps; placing it yourself takes the body
/// along. A value that is not finite is refused with a log line.
class PhysicsBody final : public Component {
public:
    explicit PhysicsBody(const BodySettings& initial = {}) { SetSettings(initial); }

    const BodySettings& Settings() const { return settings; }
    void SetSettings(const BodySettings& changed);

    /// Newtons, acting for one physics step.
    void AddForce(Vec3 force);
    /// Metres a second, whatever the mass.
    void AddVelocity(Vec3 change);
    Vec3 Velocity() const { return velocity; }
    /// It has come to rest, and costs nothing until it is pushed or moved.
    bool IsAsleep() const { return asleep; }

    /// For colliders: one of its own has come or gone.
    void NoteShapeChanged() { outdated = true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SimulatedBody;

    BodySettings settings;
    Vec3 velocity{0};
    bool asleep = false;
    /// Its settings or its colliders have changed.
    bool outdated = true;
};

} // namespace kelmar
