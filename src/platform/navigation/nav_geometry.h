#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/physics/shape.h"

namespace kelmar {

/// All that a walkable mesh is made from. It refers to no object, so any thread may read it.
struct NavGeometry {
    std::vector<ColliderShape> solids;
    std::vector<OrientedBox> doorways;
    Bounds area;
};

/// Square tiles that cover an area, numbered row by row.
struct TileGrid {
    static constexpr float TILE_SIZE = 32;

    explicit TileGrid(const Bounds& area);

    int Count() const { return columns * rows; }
    /// For each tile, the solids that matter to it.
    std::vector<std::vector<const ColliderShape*>> Sort(const std::vector<ColliderShape>& solids) const;

    Vec3 origin{0};
    int columns = 0;
    int rows = 0;
};

/// What a polygon of the mesh is.
enum NavArea : unsigned char { AREA_DOORWAY = 1, AREA_GROUND = 63 };

/// One tile in the library's own format; empty when nothing in it can be walked on.
std::string BuildTile(const TileGrid& grid, int tile, std::span<const ColliderShape* const> solids,
                      std::span<const OrientedBox> doorways);

} // namespace kelmar
