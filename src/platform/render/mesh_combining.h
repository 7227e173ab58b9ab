#pragma once

#include <span>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kelmar {

struct PlacedMesh {
    Asset<Mesh> mesh;
    Materials materials;
    Placement placement;
};

/// What the enabled renderers on and below `root` show from close by, in world space, skinned meshes as now posed.
std::vector<PlacedMesh> MeshesBelow(const Object& root);

Bounds BoundsOf(std::span<const PlacedMesh> meshes);

/// One rigid mesh, in which the first sub-mesh of each source, moved by its placement, is one sub-mesh.
Mesh CombineFirstSubMeshes(std::span<const PlacedMesh> sources);

/// Takes the meshes away from the static `MeshRenderer`s below `root`, and shows them instead as new children of
/// `root`: one for each square of `cellSize` metres, material and visible range. That range then counts from the
/// middle of the square. For a scene's builder to call once everything stands.
void BatchStaticMeshes(Object& root, float cellSize = 32);

} // namespace kelmar
