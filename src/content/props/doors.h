#pragma once

#include "platform/core/object.h"

namespace kelmar {
class Door;
}

namespace kelmar::content {

enum class DoorKind { Panelled, Planks, Steel };

/// The opening that a door fills, unless it is given another.
inline constexpr Vec2 DOORWAY{1.2f, 2.15f};

/// A shut leaf without a frame. `sill` is the middle of the opening's lower edge; with a `heading` of 0 the opening
/// runs along x, and the leaf swings towards +z about its -x side. Add doors in a scene's builder, below the map's
/// `NavSurface`.
Door& AddDoor(Object& parent, DoorKind kind, Vec3 sill, float heading, int variant = 0, Vec2 opening = DOORWAY);

} // namespace kelmar::content
