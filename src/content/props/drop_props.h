#pragma once

#include <vector>

#include "zone/loot/generic_container.h"

// The looks of what falls from the sky or is left by the dead. None of them is static or has a collider.

namespace kelmar::content {

struct CrateLook {
    /// Of the shut crate, whose underside is at y = 0.
    Bounds box;
    std::vector<ContainerSlot> slots;
};

CrateLook AddAirDropCrateLook(Object& root);
CrateLook AddDropCrateLook(Object& root);

/// A child of the air-drop crate's root with an `Animator`, whose trigger "FallDown" lays it down within 4 s.
Object& AddParachute(Object& root);

enum class Aircraft { Jet, Transport };

/// Its nose points along -z.
Object& AddAircraftLook(Object& root, Aircraft aircraft);

} // namespace kelmar::content
