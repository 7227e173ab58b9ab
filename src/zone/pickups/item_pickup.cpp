/*
 * Moves a stack into the inventory, or tosses it into the world. A toss adds a physics body and
 * takes the pickup off the interactable layer; a routine undoes both after three seconds.
 */
#include "zone/pickups/item_pickup.h"

#include "platform/physics/physics_body.h"
#include "survivor/items/inventory.h"
#include "zone/game/layers.h"

namespace kelmar {
namespace {

/// Newtons.
constexpr float TOSS_FORCE = 20;
constexpr float FLIGHT_SECONDS = 3;
constexpr Vec3 ON_ITS_SIDE{0, 0, 90};

} // namespace

void ItemPickup::Pickup() {
    // With 50 left and a full stack of 30, the first call offers 30 and the next one 20. A refused
    // offer leaves the amount unchanged.
    const int offered = std::min(amount, item->maxStackSize);
    if (offered <= 0 || !Inventory::instance->Add({item, offered})) return;
    amount -= offered;
    if (amount == 0) GetObject().Destroy();
}

void ItemPickup::Throw(Vec3 startPos, const Object& originTransform) {
    // The rotation is set before the push, which follows the object's own forward direction.
    GetObject().SetPositionAndRotation(startPos, Euler(EulerAngles(originTransform.Rotation()) + ON_ITS_SIDE));
    ApplyFhysicFactors().AddForce(GetObject().Forward() * TOSS_FORCE);
    StartRoutine(DeleteFhysicFactors());
}

PhysicsBody& ItemPickup::ApplyFhysicFactors() {
    GetObject().SetLayer(Layers::DEFAULT);
    return GetObject().Add<PhysicsBody>(BodySettings{.mass = item->mass, .angularDrag = 0, .continuous = true});
}

Routine ItemPickup::DeleteFhysicFactors() {
    co_await Seconds(FLIGHT_SECONDS);
    GetObject().SetLayer(Layers::INTERACTABLE);
    // Without its body the pickup stays where it is by then.
    GetObject().Get<PhysicsBody>()->DestroyComponent();
}

void ItemPickup::Autodestroy(int waitTime) {
    GetObject().DestroyAfter(static_cast<float>(waitTime));
}

} // namespace kelmar
