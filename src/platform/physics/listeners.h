#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

// A running component that also derives from one of these is told, after a physics step, what happened to the
// colliders on its object or, if that object has a body, to the body's. It may destroy anything from there.

namespace kelmar {

class Collider;

/// The trigger's side is told of visitors: movers, limbs of figures, and solid colliders that have moved since they
/// were enabled, on a layer that collides with the trigger's.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Does not come when either side is disabled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Collision {
    Ref<Collider> other;
    Vec3 point{0};
    /// Of the two, just before they met, in metres a second.
    float relativeSpeed = 0;
};

class CollisionListener {
public:
    /// A body has begun to touch something.
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

} // namespace kelmar
