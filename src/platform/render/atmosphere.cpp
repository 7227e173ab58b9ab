/*
 * Hands the component's atmosphere to the renderer on creation, if the world has one.
 */
#include "platform/render/atmosphere.h"

#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace kelmar {

void SceneAtmosphere::OnCreate() {
    if (auto* renderer = GetWorld().TryUse<Renderer>()) renderer->atmosphere = atmosphere;
}

} // namespace kelmar
