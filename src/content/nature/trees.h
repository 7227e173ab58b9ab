#pragma once

#include <span>
#include <vector>

#include "platform/render/terrain/terrain.h"

namespace kelmar::content {

/// A `TerrainTree::kind`. The heights are at scale 1.
enum class Tree {
    Spruce,   ///< 11 m
    Pine,     ///< 13 m, with a bare trunk.
    Oak,      ///< 9 m, and as wide.
    Birch,    ///< 10 m
    Poplar,   ///< 14 m and slim, for roads and rivers.
    Apple,    ///< 4.5 m, for gardens.
    DeadTree, ///< 7 m
    Bush,     ///< 1.5 m. From here on they stop nobody.
    Sapling,  ///< A spruce of 2.5 m.
    Reeds,    ///< 1.7 m
};

/// For `TerrainData::treeKinds`, in the order of `Tree`. Their leaves follow the season.
std::vector<TreeKind> LoadTreeKinds();

/// Gives the trees of a terrain their colliders, on a new child of the terrain's object.
void AddTrunks(Object& terrain, const HeightMap& heights, std::span<const TerrainTree> trees);

void AddTrees(Resources& resources);

} // namespace kelmar::content
