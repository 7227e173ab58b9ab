#pragma once

#include <vector>

#include "platform/core/object.h"

namespace kelmar::content {

enum class Fence {
    Picket,    ///< 1.1 m, for gardens.
    Rail,      ///< 1.2 m, for fields.
    Boards,    ///< 2.2 m of planks and tin.
    ChainLink, ///< 2.4 m, with barbed wire.
    StoneWall, ///< 1 m.
    Concrete,  ///< 3 m of slabs.
    GuardRail, ///< 0.75 m, for roads.
};

/// Static and solid, from each point on the ground to the next, in panels of about 2.5 m. It is straight between two
/// points, so give one every few metres on uneven ground.
Object& AddFence(Object& parent, Fence kind, const std::vector<Vec3>& points);

/// A pole at each point on the ground, some 30 m apart, and the wires between them.
Object& AddPowerLine(Object& parent, const std::vector<Vec3>& points);

} // namespace kelmar::content
