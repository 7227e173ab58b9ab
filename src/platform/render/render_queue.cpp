/*
 * Gathers what one view shows into flat arrays in storage lent by the caller: a mesh becomes one
 * item for each non-empty part, and sprites become runs of indices over shared vertices. Items and
 * runs refer to bones and indices by position, so during a queue's life the arrays only grow.
 * `BeginSprites` has to come before the quads that belong to it.
 */
#include "platform/render/render_queue.h"

namespace kelmar {

AffineRows::AffineRows(Vec3 xAxis, Vec3 yAxis, Vec3 zAxis, Vec3 origin) {
    // The axes are the matrix's columns, so each row takes one component of all three, and the
    // origin's as its fourth.
    for (int row = 0; row < 3; ++row) rows[row] = {xAxis[row], yAxis[row], zAxis[row], origin[row]};
}

AffineRows::AffineRows(const Placement& placement) {
    const glm::mat3 axes = glm::mat3_cast(placement.rotation);
    const Vec3 scale = placement.scale;
    *this = {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z, placement.position};
}

RenderQueue::RenderQueue(Renderer& owner, const Viewpoint& viewpoint, const Lighting& light, Contents& storage)
    : renderer(owner), view(viewpoint), lighting(light), contents(storage) {
    contents.meshes.clear();
    contents.bones.clear();
    contents.spriteRuns.clear();
    contents.spriteVertices.clear();
    contents.spriteIndices.clear();
}

void RenderQueue::Add(const MeshShowing& showing) {
    const auto firstBone = static_cast<uint32_t>(contents.bones.size());
    contents.bones.insert(contents.bones.end(), showing.bones.begin(), showing.bones.end());
    // A skinned mesh goes by its first bone, which stands for the handedness of them all.
    const bool mirrored = (showing.bones.empty() ? showing.toWorld : showing.bones[0]).Mirrors();
    const size_t count = showing.parts.empty() ? SubMeshCount(*showing.mesh) : showing.parts.size();
    for (size_t index = 0; index < count; ++index) {
        const SubMesh part = showing.parts.empty() ? SubMeshOf(*showing.mesh, index) : showing.parts[index];
        // Skipped here and not beforehand, so that `index` still picks the right material for the
        // parts after it.
        if (part.indexCount == 0) continue;
        const Material& material = MaterialOf(showing.materials, index);
        contents.meshes.push_back({.mesh = &showing.mesh,
                                   .material = &material,
                                   .part = part,
                                   .depth = showing.depth,
                                   .grainReach = showing.grainReach,
                                   .mirrored = mirrored,
                                   .firstBone = firstBone,
                                   .boneCount = static_cast<uint32_t>(showing.bones.size()),
                                   .instance = {showing.toWorld, Rgba(material.color * showing.tint)}});
    }
}

void RenderQueue::BeginSprites(const SpriteStyle& style, float depth) {
    contents.spriteRuns.push_back({style, depth, static_cast<uint32_t>(contents.spriteIndices.size()), 0});
}

void RenderQueue::AddQuad(Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Color32 leftColor, Color32 rightColor,
                          const Rect& uv) {
    // The corners go round from the one at `uv.min`. With 8 vertices present the indices are 8, 9,
    // 10 and 8, 10, 11, which is why they are written before the new vertices are added.
    static constexpr std::array<uint32_t, 6> TRIANGLES{0, 1, 2, 0, 2, 3};
    std::vector<SpriteVertex>& vertices = contents.spriteVertices;
    for (const uint32_t corner : TRIANGLES)
        contents.spriteIndices.push_back(static_cast<uint32_t>(vertices.size()) + corner);
    contents.spriteRuns.back().indexCount += TRIANGLES.size();
    vertices.push_back({center - halfWidth - halfHeight, uv.min, leftColor});
    vertices.push_back({center - halfWidth + halfHeight, {uv.min.x, uv.max.y}, leftColor});
    vertices.push_back({center + halfWidth + halfHeight, uv.max, rightColor});
    vertices.push_back({center + halfWidth - halfHeight, {uv.max.x, uv.min.y}, rightColor});
}

const Material& MaterialOf(std::span<const Asset<Material>> materials, size_t subMesh) {
    static const Material DEFAULT;
    if (materials.empty()) return DEFAULT;
    // The last material serves all further sub-meshes: with two materials, sub-mesh 5 takes
    // `materials[1]`.
    const Asset<Material>& material = materials[std::min(subMesh, materials.size() - 1)];
    return material ? *material : DEFAULT;
}

size_t SubMeshCount(const Mesh& mesh) {
    return std::max<size_t>(mesh.subMeshes.size(), 1);
}

SubMesh SubMeshOf(const Mesh& mesh, size_t index) {
    // Without sub-meshes the whole index list is the one part, and `index` goes unread.
    return mesh.subMeshes.empty() ? SubMesh{0, static_cast<uint32_t>(mesh.indices.size())} : mesh.subMeshes[index];
}

} // namespace kelmar
