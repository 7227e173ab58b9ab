#include "content/avatar/avatar.h"
#include "content/people/people.h"
#include "content/props/props.h"
#include "platform/physics/physics.h"
#include "zone/game/layers.h"

namespace kelmar::content {
namespace {

/// Every other pair of layers collides.
constexpr std::pair<std::string_view, std::string_view> PASSING_THROUGH[] = {
    // What a survivor throws or drops starts inside the capsule, and nobody stumbles over a pickup.
    {Layers::PLAYER, Layers::DEFAULT},
    {Layers::PLAYER, Layers::INTERACTABLE},
    // Another survivor is in the way only where that one's limbs are.
    {Layers::PLAYER, Layers::PLAYER},
    // A body falls onto the scenery and nothing else.
    {RAGDOLL_LAYER, RAGDOLL_LAYER},
    {RAGDOLL_LAYER, Layers::PLAYER},
    {RAGDOLL_LAYER, Layers::DEFAULT},
    {RAGDOLL_LAYER, Layers::INTERACTABLE},
    // What keeps survivors off a perch keeps nothing else off.
    {WALKERS_ONLY_LAYER, Layers::DEFAULT},
    {WALKERS_ONLY_LAYER, Layers::IGNORE_RAYCAST},
    {WALKERS_ONLY_LAYER, Layers::SHOOTABLE},
    {WALKERS_ONLY_LAYER, Layers::INTERACTABLE},
    {WALKERS_ONLY_LAYER, Layers::WATER},
    {WALKERS_ONLY_LAYER, RAGDOLL_LAYER},
    {WALKERS_ONLY_LAYER, WALKERS_ONLY_LAYER},
};

} // namespace

void SetUpLayerCollisions(Physics& physics) {
    for (const auto& [first, second] : PASSING_THROUGH) physics.SetLayersCollide(first, second, false);
}

} // namespace kelmar::content
