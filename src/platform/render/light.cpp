/*
 * Keeps the renderer's list of lights in the order of their enabling, and does nothing in a world
 * without a renderer.
 */
#include "platform/render/light.h"

#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace kelmar {

void Light::OnEnable() {
    if (auto* renderer = GetWorld().TryUse<Renderer>()) renderer->lights.push_back(this);
}

void Light::OnDisable() {
    if (auto* renderer = GetWorld().TryUse<Renderer>()) std::erase(renderer->lights, this);
}

} // namespace kelmar
