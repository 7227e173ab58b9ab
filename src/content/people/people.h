#pragma once

#include "platform/core/resources.h"

namespace kelmar::content {

/// The layer of dead bodies.
inline constexpr char RAGDOLL_LAYER[] = "Ragdoll";

/// Registers the cloths and their variants, the infected's meshes and materials, and the ragdolls of both.
void AddPeople(Resources& resources);

} // namespace kelmar::content
