/*
 * Bends a mesh by the world placements of its bones, either for the draw queue or baked into a
 * rigid copy. Both paths first bind the bones by name and then ask for each bone's deformation,
 * its present placement times the inverse of its rest placement. The bound list is kept until the
 * mesh changes, so later frames skip the search. When binding fails, baking returns the mesh as it
 * is and submitting takes the rigid path.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/core/log.h"
#include "platform/render/render_queue.h"

namespace kelmar {
namespace {

/// Metres by which a pose may carry vertices further from the first bone than the mesh is long.
constexpr float POSE_MARGIN = 0.8f;

} // namespace

Asset<Mesh> SkinnedMeshRenderer::BakeMesh() const {
    if (!BindBones()) return GetMesh();
    std::vector<Placement> moves;
    // Relative to this object, so that the baked mesh looks right when it is drawn at the object's
    // own placement.
    for (const BoundBone& bone : bones) moves.push_back(GetObject().WorldPlacement().Relative(Deformation(bone)));

    Mesh baked = *GetMesh();
    for (size_t i = 0; i < baked.vertices.size(); ++i) {
        Vertex& vertex = baked.vertices[i];
        const SkinWeights& skin = baked.skin[i];
        const Placement& first = moves[skin.bones[0]];
        const Placement& second = moves[skin.bones[1]];
        // The weight is the first bone's share: at 0.25 the vertex goes a quarter of the way from
        // the second bone's result to the first's.
        vertex.position = Lerp(second.Point(vertex.position), first.Point(vertex.position), skin.weight);
        vertex.normal = Normalized(Lerp(second.rotation * vertex.normal, first.rotation * vertex.normal, skin.weight));
    }
    // Without skin weights the copy counts as rigid in `BindBones`, so it is not bent a second
    // time.
    baked.skin.clear();
    baked.bones.clear();
    return MakeAsset(std::move(baked));
}

void SkinnedMeshRenderer::CopyTo(Object& copy) const {
    CopyLooksTo(copy.Add<SkinnedMeshRenderer>());
}

void SkinnedMeshRenderer::Submit(RenderQueue& queue) {
    if (!IsInRange(queue)) return;
    if (!BindBones()) return SubmitRigid(queue);

    // Culled by a bone, not by the object: a ragdoll leaves its object behind.
    const Placement first = Deformation(bones[0]);
    const Vec3 restAnchor = GetMesh()->bones[0].rest.position;
    const Vec3 anchor = first.Point(restAnchor);
    // The larger distance on each axis, so the sphere holds the mesh however the bone turns:
    // bounds from -1 to 3 round an anchor at 0 give 3.
    const Vec3 reach = glm::max(MeshBounds().max - restAnchor, restAnchor - MeshBounds().min);
    if (!queue.view.Sees(anchor, Length(reach * first.scale) + POSE_MARGIN)) return;

    std::array<AffineRows, Mesh::MAX_BONES> pose;
    for (size_t i = 0; i < bones.size(); ++i) pose[i] = AffineRows(Deformation(bones[i]));
    queue.Add({.mesh = GetMesh(),
               .materials = GetMaterials(),
               .depth = queue.view.DepthOf(anchor),
               .bones = {pose.data(), bones.size()},
               .parts = GetParts()});
}

bool SkinnedMeshRenderer::BindBones() const {
    if (!bones.empty()) return true;
    const Mesh* shown = GetMesh().get();
    if (!shown || shown->skin.empty() || shown->bones.empty()) return false;
    if (shown->bones.size() > Mesh::MAX_BONES) {
        Log::Error("The mesh of {} has more than {} bones", GetObject().Name(), Mesh::MAX_BONES);
        return false;
    }

    // The climb ends at the root even if the first bone is nowhere; bones without an object then
    // move with this one.
    Ref<Object> skeleton = GetObject();
    while (skeleton->Parent() && !skeleton->FindDescendant(shown->bones[0].name)) skeleton = skeleton->Parent();
    for (const MeshBone& bone : shown->bones)
        bones.push_back({skeleton->FindDescendant(bone.name), bone.rest.Relative({})});
    return true;
}

Placement SkinnedMeshRenderer::Deformation(const BoundBone& bone) const {
    return bone.object ? bone.object->WorldPlacement() * bone.inverseRest : GetObject().WorldPlacement();
}

} // namespace kelmar
