/*
 * Looks up the masks of the physics layers by name when the component is created, and shares them
 * as statics.
 */
#include "zone/game/layers.h"

#include "platform/core/world.h"

namespace kelmar {

void Layers::OnCreate() {
    shootableMask = GetWorld().LayerMaskOf({SHOOTABLE});
    waterMask = GetWorld().LayerMaskOf({WATER});
    interactableMask = GetWorld().LayerMaskOf({INTERACTABLE});
    playerMask = GetWorld().LayerMaskOf({PLAYER});
    IgnoreRaycastMask = GetWorld().LayerMaskOf({IGNORE_RAYCAST});
}

} // namespace kelmar
