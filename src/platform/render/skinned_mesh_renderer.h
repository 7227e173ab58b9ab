#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"

namespace kelmar {

/// Shows a mesh that bones bend. The bones are the objects with the names in `Mesh::bones`, looked for below the
/// nearest object, from this one upwards, that has the first of them below it. One that is not found stays at rest.
/// A mesh without skin weights is drawn rigid, at this object.
class SkinnedMeshRenderer final : public ModelRenderer {
public:
    explicit SkinnedMeshRenderer(Asset<Mesh> shownMesh = nullptr, Asset<Material> material = nullptr)
        : ModelRenderer(std::move(shownMesh), std::move(material)) {}

    Asset<Mesh> BakeMesh() const override;
    void CopyTo(Object& copy) const override;
    void Submit(RenderQueue& queue) override;

private:
    struct BoundBone {
        Ref<Object> object;
        Placement inverseRest;
    };

    void OnMeshChanged() override { bones.clear(); }
    /// False when the mesh is rigid or missing.
    bool BindBones() const;
    /// Takes a point of the mesh at rest to where this bone puts it in the world.
    Placement Deformation(const BoundBone& bone) const;

    /// Bound on first use, when the tree is whole.
    mutable std::vector<BoundBone> bones;
};

} // namespace kelmar
