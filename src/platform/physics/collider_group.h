#pragma once

#include <vector>

#include "platform/core/object.h"

namespace kelmar {

class Collider;

/// Put on the root of an animated figure, before its colliders are enabled. It stands in for every collider below it,
/// so that limbs cost nothing until a query, a trigger or a body comes within the figure's reach.
class ColliderGroup final : public Component {
public:
    /// In local metres: no limb is ever farther than `reachToSides` from the upright line through the object, or more
    /// than `heightAbove` over the object.
    explicit ColliderGroup(float reachToSides = 1.1f, float heightAbove = 2.1f)
        : reach(reachToSides), height(heightAbove) {}

    /// The limbs are about to be read. Whoever poses the bones only on demand does so now.
    Event<> limbsNeeded;

    void OnCreate() override;
    void OnDestroy() override;
    void OnPlacementChanged() override;

private:
    friend class ColliderIndex;

    Bounds WorldBounds() const;

    float reach;
    float height;
    std::vector<Collider*> limbs;
    int slot = -1;
};

} // namespace kelmar
