/*
 * Enters a drawable in the renderer's list while it is enabled, and does nothing in a world
 * without a renderer.
 */
#include "platform/render/drawable.h"

#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace kelmar {

void Drawable::OnEnable() {
    if (auto* renderer = GetWorld().TryUse<Renderer>()) renderer->Add(*this);
}

void Drawable::OnDisable() {
    if (auto* renderer = GetWorld().TryUse<Renderer>()) renderer->Remove(*this);
}

} // namespace kelmar
