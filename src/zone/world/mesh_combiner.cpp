/*
 * Merges the meshes below an object into one new object, by the same template for plain and
 * skinned renderers. Each source adds its baked mesh with its world placement, and its materials,
 * to two lists that are built in step.
 */
#include "zone/world/mesh_combiner.h"

#include "platform/core/door.h"
#include "platform/render/mesh_combining.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelmar {
namespace {

template <class Source>
void Combine(const Object& root) {
    std::vector<PlacedMesh> meshes;
    std::vector<Materials> materials;
    for (const Ref<Source>& source : root.GetAllInChildren<Source>()) {
        // Skipping before either list grows keeps the two aligned.
        if (!source->GetMesh()) continue;
        meshes.push_back({source->BakeMesh(), {}, source->GetObject().WorldPlacement()});
        // One without a material still takes a place in the list, or those after it would get the wrong ones.
        materials.push_back(source->GetMaterials().empty() ? Materials{nullptr} : source->GetMaterials());
    }
    Object& combined = TheWorld().Create("CombinedMesh", {root.Position(), root.Rotation()});
    combined.Add<MeshRenderer>(MakeAsset(CombineFirstSubMeshes(meshes)))
        .SetMaterials(MeshCombiner::CombineMaterials(materials));
}

} // namespace

void MeshCombiner::CombineMeshes() const {
    Combine<MeshRenderer>(GetObject());
}

Materials MeshCombiner::CombineMaterials(const std::vector<Materials>& lists) {
    Materials all;
    // Order and duplicates are kept, because a material belongs to a mesh by its position: {bark},
    // {leaf}, {bark} stays three entries.
    for (const Materials& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void SkinMeshCombiner::CombineMeshes() const {
    Combine<SkinnedMeshRenderer>(GetObject());
}

} // namespace kelmar
