#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace kelmar {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = UP;
    /// Baked shading included. For what alpha means, see `Blend`.
    Color32 color;
};

/// The two bones that move a vertex, as indices into `Mesh::bones`.
struct SkinWeights {
    std::array<uint8_t, 2> bones{};
    /// The share of the first bone; the second has the rest.
    float weight = 1;
};

struct MeshBone {
    /// The name of the object that moves it.
    std::string name;
    /// Where the bone stood, in the mesh's space, when the mesh was modelled.
    Placement rest;
};

/// A run of indices that is drawn with one material.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Indexed, vertex-coloured triangles. The front of (a, b, c) is the side that `Cross(b - a, c - a)` points to.
struct Mesh {
    static constexpr size_t MAX_BONES = 72;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Empty when all triangles share one material.
    std::vector<SubMesh> subMeshes;
    /// One for each vertex, or empty for a rigid mesh.
    std::vector<SkinWeights> skin;
    std::vector<MeshBone> bones;
    /// One for each vertex, in 0..1 from the upper left corner of the material's picture. Without them a picture is
    /// projected along the axis nearest to each normal, one repeat to the metre.
    std::vector<Vec2> uvs;
    std::string name;

    size_t TriangleCount() const { return indices.size() / 3; }

    Bounds CalculateBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    }
};

} // namespace kelmar
