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
    /// Baked shading included.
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
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Empty when all triangles share one material.
    std::vector<SubMesh> subMeshes;
    /// One for each vertex, or empty for a rigid mesh.
    std::vector<SkinWeights> skin;
    std::vector<MeshBone> bones;

    size_t TriangleCount() const { return indices.size() / 3; }

    Bounds CalculateBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    }
};

} // namespace kelmar
