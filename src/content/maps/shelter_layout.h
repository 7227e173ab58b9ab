#pragma once

#include <vector>

#include "content/maps/shelter_camp.h"
#include "platform/render/terrain/terrain.h"

/// Where things stand in the camp, for its ground, its builder and its map. Points are (x, z) from the camp's middle,
/// and the ground inside the fence is level at y = 0.
namespace kelmar::content::camp {

inline constexpr Vec2 MIDDLE = SHELTER_SIZE * 0.5f;

struct Site {
    Vec2 at;
    /// Degrees clockwise from +z, of its front.
    float heading = 0;
    /// Width and depth.
    Vec2 size{0};

    Placement Placed() const { return {{at.x, 0, at.y}, Euler(0, heading, 0)}; }
    /// To its rectangle; negative inside.
    float DistanceTo(Vec2 point) const;
};

inline constexpr Site ARRIVAL{{0.5f, -8.5f}, -4};
inline constexpr Site FIRE{{-2.6f, 0}, 0, {1.4f, 1.4f}};
inline constexpr Site HUT{{-7, 10.5f}, 158, {7, 5.4f}};
inline constexpr Site WORKSHOP{{-12.5f, 0.5f}, 105, {4.6f, 3}};
inline constexpr Site TOWER{{5.5f, 15}, 190, {3, 3}};
inline constexpr Site TENT{{12.5f, 10.5f}, 215, {3.6f, 4.6f}};
inline constexpr Site GARDEN{{-12.5f, -9}, 80, {5, 3.6f}};
inline constexpr Site MESSAGE_BOARD{{3.4f, 1.6f}, 200, {2.6f, 0.4f}};
inline constexpr Site STATISTICS_BOARD{{6.2f, -0.2f}, 226, {2.6f, 0.4f}};
/// Its front is the firing line.
inline constexpr Site RANGE{{20, -7}, 270, {7, 18}};
inline constexpr Site GATE{{0, -18}, 0, {5, 0.3f}};

/// Clockwise from the gate's left post to its right one.
inline constexpr std::array<Vec2, 11> FENCE{{{-2.5f, -18},
                                             {-13, -16.5f},
                                             {-18, -9},
                                             {-18, 8},
                                             {-12, 18},
                                             {8, 19.5f},
                                             {18, 14},
                                             {20, 1},
                                             {31, -1},
                                             {31, -13},
                                             {12, -17}}};
inline constexpr Vec2 FENCE_END{2.5f, -18};

/// The fence, the gate, the buildings and what stands round them, below the camp's root, with their colliders.
void AddGrounds(Object& root);

/// Metres beyond the fence; negative inside it.
float BeyondFence(Vec2 point);
/// 1 where feet and wheels have worn the grass away.
float Wear(Vec2 point);

/// The terrain starts this far from the middle, on both axes.
inline constexpr float TERRAIN_REACH = 128;

/// The path of the `TerrainData` that `MakeTerrain` makes.
inline constexpr char TERRAIN[] = "Maps/Shelter/Terrain";

TerrainData MakeTerrain();

} // namespace kelmar::content::camp
