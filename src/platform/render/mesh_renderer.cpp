/*
 * Holds what a model shows (mesh, materials, parts and visible range) and decides each time it is
 * submitted whether it is worth drawing. `Submit` first checks the range, which also rules out a
 * null or empty mesh, and then `SubmitRigid` culls by view and size before it queues the mesh.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/render_queue.h"

namespace kelmar {
namespace {

/// What is smaller on the screen than this is not worth its triangles.
constexpr float SMALLEST_PIXELS = 2.5f;

} // namespace

ModelRenderer::ModelRenderer(Asset<Mesh> shownMesh, Asset<Material> material) : mesh(std::move(shownMesh)) {
    SetMaterial(std::move(material));
}

ModelRenderer& ModelRenderer::SetMesh(Asset<Mesh> newMesh) {
    mesh = std::move(newMesh);
    // Empty bounds mean "not yet worked out", so `MeshBounds` measures the new mesh when next
    // asked.
    meshBounds = {};
    OnMeshChanged();
    return *this;
}

ModelRenderer& ModelRenderer::SetMaterials(Materials newMaterials) {
    materials = std::move(newMaterials);
    return *this;
}

ModelRenderer& ModelRenderer::SetMaterial(Asset<Material> material) {
    materials.clear();
    if (material) materials.push_back(std::move(material));
    return *this;
}

ModelRenderer& ModelRenderer::SetParts(std::vector<SubMesh> newParts) {
    parts = std::move(newParts);
    return *this;
}

ModelRenderer& ModelRenderer::SetVisibleRange(float from, float to) {
    visibleFrom = from;
    visibleTo = to;
    return *this;
}

Bounds ModelRenderer::WorldBounds() const {
    Bounds bounds;
    // Going through each baked vertex fits more tightly than turning a box would, but costs time
    // in proportion to the mesh. Without a mesh the bounds stay empty.
    if (const Asset<Mesh> baked = BakeMesh())
        for (const Vertex& vertex : baked->vertices)
            bounds.Include(GetObject().WorldPlacement().Point(vertex.position));
    return bounds;
}

void ModelRenderer::CopyLooksTo(ModelRenderer& copy) const {
    copy.SetMesh(mesh)
        .SetMaterials(materials)
        .SetParts(parts)
        .SetVisibleRange(visibleFrom, visibleTo)
        .SetEnabled(IsEnabled());
}

bool ModelRenderer::IsInRange(const RenderQueue& queue) const {
    if (!mesh || mesh->indices.empty()) return false;
    // An orthographic view has no distance to judge by, so it shows just the closest level of
    // detail.
    if (queue.view.camera.orthographic) return visibleFrom == 0;
    const float distance = queue.view.DetailDistance(GetObject().Position());
    // The far end is excluded, so of two ranges that meet at 50 only the farther one shows there.
    return distance >= visibleFrom && distance < visibleTo;
}

const Bounds& ModelRenderer::MeshBounds() const {
    // Needs a mesh; `IsInRange` has made sure of that before `Submit` gets here.
    if (meshBounds.IsEmpty()) meshBounds = mesh->CalculateBounds();
    return meshBounds;
}

void ModelRenderer::SubmitRigid(RenderQueue& queue) const {
    const Viewpoint& view = queue.view;
    const Placement& placement = GetObject().WorldPlacement();
    const Vec3 center = placement.Point(MeshBounds().Center());
    const float diameter = Length(MeshBounds().Size() * placement.scale);
    // A sphere around the box's diagonal is a cheap first test; the closer one with the box itself
    // waits until the size test has passed.
    if (!view.Sees(center, diameter / 2)) return;
    const float depth = view.DepthOf(center);
    // The product is the height in pixels: a share of 0.002 in a view 1000 high makes 2, which is
    // dropped.
    if (diameter * view.ShareOfHeight(depth) * view.size.ToVec2().y < SMALLEST_PIXELS) return;
    if (!view.Sees(MeshBounds().Transformed(placement))) return;
    queue.Add({.mesh = mesh, .materials = materials, .toWorld = AffineRows(placement), .depth = depth, .parts = parts});
}

void MeshRenderer::CopyTo(Object& copy) const {
    CopyLooksTo(copy.Add<MeshRenderer>());
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (IsInRange(queue)) SubmitRigid(queue);
}

} // namespace kelmar
