#include "platform/render/mesh_combining.h"

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>

#include "platform/render/mesh_renderer.h"
#include "platform/render/render_queue.h"

namespace kelmar {
namespace {

/// Appends one sub-mesh of `source` with only the vertices that it uses. Coordinates for pictures are kept if any
/// source has its own.
void AppendPart(Mesh& target, const Mesh& source, size_t subMesh, const Placement& placement) {
    constexpr uint32_t UNUSED = UINT32_MAX;
    const SubMesh part = SubMeshOf(source, subMesh);
    const bool mirrored = AffineRows(placement).Mirrors();
    // A normal scales by the inverse; this is that times the determinant's size, which spares a division.
    const Vec3 scale = placement.scale;
    const Vec3 normalScale = Vec3{scale.y * scale.z, scale.x * scale.z, scale.x * scale.y} * (mirrored ? -1.0f : 1.0f);

    std::vector<uint32_t> newIndex(source.vertices.size(), UNUSED);
    for (uint32_t i = 0; i < part.indexCount; ++i) {
        const uint32_t corner = mirrored ? i - i % 3 + (2 - i % 3) : i;
        const uint32_t index = source.indices[part.firstIndex + corner];
        if (newIndex[index] == UNUSED) {
            newIndex[index] = static_cast<uint32_t>(target.vertices.size());
            const Vertex& vertex = source.vertices[index];
            if (!source.uvs.empty()) {
                target.uvs.resize(target.vertices.size());
                target.uvs.push_back(source.uvs[index]);
            }
            target.vertices.push_back({placement.Point(vertex.position),
                                       Normalized(placement.rotation * (vertex.normal * normalScale)), vertex.color});
        }
        target.indices.push_back(newIndex[index]);
    }
    if (!target.uvs.empty()) target.uvs.resize(target.vertices.size());
}

struct StaticBatch {
    Mesh mesh;
    Asset<Material> material;
    Placement placement;
    float visibleFrom = 0;
    float visibleTo = 0;
};

} // namespace

std::vector<PlacedMesh> MeshesBelow(const Object& root) {
    std::vector<PlacedMesh> meshes;
    for (const Ref<ModelRenderer>& renderer : root.GetAllInChildren<ModelRenderer>())
        if (renderer->IsEnabled() && renderer->GetMesh() && renderer->VisibleFrom() == 0)
            meshes.push_back({renderer->BakeMesh(), renderer->GetMaterials(), renderer->GetObject().WorldPlacement()});
    return meshes;
}

Bounds BoundsOf(std::span<const PlacedMesh> meshes) {
    Bounds bounds;
    for (const PlacedMesh& placed : meshes)
        for (const Vertex& vertex : placed.mesh->vertices) bounds.Include(placed.placement.Point(vertex.position));
    return bounds;
}

Mesh CombineFirstSubMeshes(std::span<const PlacedMesh> sources) {
    Mesh combined;
    for (const PlacedMesh& source : sources) {
        const auto first = static_cast<uint32_t>(combined.indices.size());
        if (source.mesh) AppendPart(combined, *source.mesh, 0, source.placement);
        combined.subMeshes.push_back({first, static_cast<uint32_t>(combined.indices.size()) - first});
    }
    return combined;
}

void BatchStaticMeshes(Object& root, float cellSize) {
    // Cell x and z, material, visible range, whether the mesh has its own picture coordinates.
    using Key = std::tuple<float, float, const Material*, float, float, bool>;
    std::map<Key, size_t> indexByKey;
    // A deque, since its batches stay where they are as it grows: a vector would copy their meshes, whose placement
    // cannot promise to move without throwing.
    std::deque<StaticBatch> batches;

    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->isStatic || !renderer->IsEnabled() || !renderer->GetMesh()) continue;
        const Mesh& mesh = *renderer->GetMesh();
        const Materials& materials = renderer->GetMaterials();
        const Placement& placement = renderer->GetObject().WorldPlacement();
        const Vec3 cell = (glm::floor(placement.position / cellSize) + 0.5f) * cellSize;
        for (size_t part = 0; part < SubMeshCount(mesh); ++part) {
            const Asset<Material> material =
                materials.empty() ? nullptr : materials[std::min(part, materials.size() - 1)];
            const Key key{cell.x,          cell.z, material.get(), renderer->VisibleFrom(), renderer->VisibleTo(),
                          mesh.uvs.empty()};
            const auto [entry, isNew] = indexByKey.try_emplace(key, batches.size());
            if (isNew) {
                const Placement middle{{cell.x, placement.position.y, cell.z}};
                batches.push_back({{}, material, middle, renderer->VisibleFrom(), renderer->VisibleTo()});
            }
            StaticBatch& batch = batches[entry->second];
            AppendPart(batch.mesh, mesh, part, batch.placement.Relative(placement));
        }
        renderer->SetMesh(nullptr).SetEnabled(false);
    }

    // The batches of a square and material that differ only in how far they are seen lie in one mesh, those seen
    // furthest first, so that from any distance what is seen is the start of its indices, and one call draws it.
    std::map<std::tuple<float, float, const Material*, float, bool>, std::vector<StaticBatch*>> reachesByKind;
    for (const auto& [key, index] : indexByKey) {
        const auto [x, z, material, from, to, withoutUvs] = key;
        reachesByKind[{x, z, material, from, withoutUvs}].push_back(&batches[index]);
    }
    for (auto& [kind, reaches] : reachesByKind) {
        std::sort(reaches.begin(), reaches.end(),
                  [](const StaticBatch* a, const StaticBatch* b) { return a->visibleTo > b->visibleTo; });
        const StaticBatch& first = *reaches.front();
        Mesh merged;
        std::vector<uint32_t> ends;
        for (StaticBatch* reach : reaches) {
            const auto base = static_cast<uint32_t>(merged.vertices.size());
            const Vec3 offset = reach->placement.position - first.placement.position;
            for (Vertex vertex : reach->mesh.vertices) {
                vertex.position += offset;
                merged.vertices.push_back(vertex);
            }
            merged.uvs.insert(merged.uvs.end(), reach->mesh.uvs.begin(), reach->mesh.uvs.end());
            for (const uint32_t index : reach->mesh.indices) merged.indices.push_back(base + index);
            ends.push_back(static_cast<uint32_t>(merged.indices.size()));
            reach->mesh = {};
        }
        merged.vertices.shrink_to_fit();
        merged.uvs.shrink_to_fit();
        merged.indices.shrink_to_fit();
        const Asset<Mesh> mesh = MakeAsset(std::move(merged));
        for (size_t i = 0; i < reaches.size(); ++i) {
            const float from =
                i + 1 < reaches.size() ? std::max(reaches[i + 1]->visibleTo, first.visibleFrom) : first.visibleFrom;
            if (from >= reaches[i]->visibleTo) continue;
            root.AddChild("StaticBatch", root.WorldPlacement().Relative(first.placement))
                .Add<MeshRenderer>(mesh, first.material)
                .SetParts({{0, ends[i]}})
                .SetVisibleRange(from, reaches[i]->visibleTo);
        }
    }
}

} // namespace kelmar
