#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kelmar {

/// What the rigid and the skinned renderer share. Disabling it hides it; everything can be swapped at any time.
class ModelRenderer : public Drawable {
public:
    /// Null shows nothing.
    const Asset<Mesh>& GetMesh() const { return mesh; }
    ModelRenderer& SetMesh(Asset<Mesh> newMesh);

    const Materials& GetMaterials() const { return materials; }
    ModelRenderer& SetMaterials(Materials newMaterials);
    /// The first one, or null.
    Asset<Material> GetMaterial() const { return materials.empty() ? nullptr : materials[0]; }
    /// One for the whole mesh.
    ModelRenderer& SetMaterial(Asset<Material> material);

    /// Runs of the mesh's indices to draw in place of its sub-meshes, each with the material of the same number, so
    /// that renderers can share one mesh and show different parts of it. Empty for the mesh's own sub-meshes.
    const std::vector<SubMesh>& GetParts() const { return parts; }
    ModelRenderer& SetParts(std::vector<SubMesh> newParts);

    /// Shown only while the camera is at least `from` and less than `to` metres from the object's origin. Levels of
    /// detail are renderers at one place whose ranges adjoin. A scope's zoom and a higher quality stretch the ranges.
    ModelRenderer& SetVisibleRange(float from, float to);
    float VisibleFrom() const { return visibleFrom; }
    float VisibleTo() const { return visibleTo; }

    /// The mesh as it stands now, rigid, in its object's space; null without one.
    virtual Asset<Mesh> BakeMesh() const { return mesh; }
    /// Of the mesh as it stands now; empty without one.
    Bounds WorldBounds() const;

protected:
    ModelRenderer(Asset<Mesh> shownMesh, Asset<Material> material);

    virtual void OnMeshChanged() {}
    void CopyLooksTo(ModelRenderer& copy) const;
    /// There is a mesh, and the camera is within the visible range.
    bool IsInRange(const RenderQueue& queue) const;
    /// Of the mesh at rest, in its own space.
    const Bounds& MeshBounds() const;
    void SubmitRigid(RenderQueue& queue) const;

private:
    Asset<Mesh> mesh;
    Materials materials;
    std::vector<SubMesh> parts;
    float visibleFrom = 0;
    float visibleTo = INFINITE;
    mutable Bounds meshBounds;
};

/// Shows a rigid mesh at its object. Renderers that share a mesh and a material are drawn together, as instances.
class MeshRenderer final : public ModelRenderer {
public:
    explicit MeshRenderer(Asset<Mesh> shownMesh = nullptr, Asset<Material> material = nullptr)
        : ModelRenderer(std::move(shownMesh), std::move(material)) {}

    void CopyTo(Object& copy) const override;
    void Submit(RenderQueue& queue) override;

    /// It never moves, hides or changes, so `BatchStaticMeshes` may merge it with its neighbours.
    bool isStatic = false;
};

} // namespace kelmar
