#pragma once

#include "survivor/items/item.h"
#include "survivor/player/interactable.h"

namespace kelmar {

class PhysicsBody;

/// One stack of an item: on the ground, or inside an open container.
class ItemPickup final : public Interactable {
public:
    void Interact() override { Pickup(); }
    /// Offers the inventory up to one full stack. What is not taken stays; an emptied pickup is destroyed.
    void Pickup();
    /// Tosses it the way that `originTransform` faces. It cannot be picked up until it has come down.
    void Throw(Vec3 startPos, const Object& originTransform);
    void Autodestroy(int waitTime);

    Asset<Item> item;
    int amount = 1;
    /// Rounds in a dropped weapon's magazine.
    int ammoInside = 0;

private:
    PhysicsBody& ApplyFhysicFactors();
    Routine DeleteFhysicFactors();
};

} // namespace kelmar
