#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace kelmar {

class Collider;
class NetworkView;
class PhysicsBody;

/// What an explosion does. All distances are in metres, to the nearest point of a collider.
struct Blast {
    /// Within this a body is grazed, and a landmine is found.
    float range = 0;
    /// Within this each of a body's colliders takes `damage`.
    float letalRange = 0;
    float damage = 0;
    /// How far off the infected hear it.
    float noise = 0;
    /// Empty for one that lands silently.
    std::string groundImpactClipName;
};

/// A grenade or a landmine. Only the thrower's copy flies; the others follow it.
class ThrowableObject : public Component {
public:
    using OnPhysicsDeleted = Event<>;

    /// On the thrower's peer. `throwValue` is the throw's strength, 3..7.
    virtual void Init(float throwValue) = 0;

    void OnCreate() override;

    /// When it has had the time to come to rest, and stays where it is.
    OnPhysicsDeleted onPhysicsDeletedCallback;

protected:
    /// Along its forward axis.
    virtual void Throw(float throwValue);
    /// The game is offline, or this peer threw it.
    bool IsOwnedLocally() const;
    /// Is seen and heard, and hurts everybody in range. Returns the colliders that the blast reached.
    std::vector<Ref<Collider>> Explode(const Blast& blast, const std::string& effect);
    /// On every peer.
    void DestroyObject();

    bool freezeRotation = false;

private:
    PhysicsBody& ApplyPhysicFactors();
    Routine DeletePhysicFactors();
    void Hurt(const Collider& collider, const Blast& blast) const;

    Ref<NetworkView> PV;
};

} // namespace kelmar
