/*
 * Finds what lies towards the crosshair at each update and remembers it for the actions that pick
 * up, open or operate it. The returned tag tells the caller which action fits. The actions check
 * only that an object is there, not its tag, so each relies on being called for the matching
 * result.
 */
#include "survivor/player/handler.h"

#include "platform/core/door.h"
#include "platform/physics/physics.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/items/weapon.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/loot/item_loot.h"
#include "zone/loot/lootable.h"
#include "zone/pickups/item_pickup.h"

namespace kelmar {
namespace {

constexpr float DEFAULT_OPEN_SECONDS = 1;

} // namespace

std::string_view Handler::UpdateHandler() {
    const Vec3 origin = GetObject().Position();
    // The mask holds the shootable layers too, so something solid in front hides an item behind
    // it.
    const std::optional<RayHit> hit = Use<Physics>().Raycast(
        {origin, crosshairTransform->Position() - origin}, distance, Layers::shootableMask | Layers::interactableMask);
    hitObject = hit ? hit->object : nullptr;
    if (!hitObject) return {};

    const std::string& tag = hitObject->Tag();
    if (tag == Tags::ITEM) return Tags::ITEM;
    // While the loot window is shown, containers are not reported, but `hitObject` stays set.
    if (tag == Tags::ITEM_LOOT && !PlayerController::allowMovement) return Tags::ITEM_LOOT;
    if (tag == Tags::DOOR) return Tags::DOOR;
    return {};
}

void Handler::PickItem() {
    if (!hitObject) return;
    ItemPickup& pickup = *hitObject->Get<ItemPickup>();
    if (pickup.item->type == Item::Type::Ammo) {
        pickup.Interact();
    } else if (const Asset<Weapon> weapon = std::dynamic_pointer_cast<const Weapon>(pickup.item)) {
        // `ammoInside` has to be read before the pickup's object is destroyed.
        GetObject().GetInParents<AvatarSetup>()->ActiveWeapon->PickAndEquip(weapon, pickup.ammoInside, true);
        hitObject->Destroy();
    }
}

void Handler::OpenLoot() {
    if (hitObject) hitObject->Add<ItemLoot>().Interact();
}

void Handler::DoorInteract() {
    if (hitObject) hitObject->Get<Interactable>()->Interact();
}

float Handler::GetWaitTime() {
    // Set even when nothing is hit or the object has no `Lootable`; the wait is then 1 second.
    isTimerSet = true;
    const Ref<Lootable> container = hitObject ? hitObject->Get<Lootable>() : nullptr;
    return container ? container->openTimer : DEFAULT_OPEN_SECONDS;
}

} // namespace kelmar
