#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/geometry.h"

class btBvhTriangleMeshShape;

namespace kelmar {

/// Finds the convex pieces of a shape that matter to a question. Keeps a search tree for each mesh that it has met.
class ShapeCutter {
public:
    ShapeCutter();
    ~ShapeCutter();

    /// Appends at least those pieces that reach into `bounds`.
    void AppendPieces(const ColliderShape& shape, const Bounds& bounds, std::vector<geometry::Piece>& pieces);
    /// As `geometry::Cast`, for the nearest piece.
    std::optional<geometry::Touch> Cast(const ColliderShape& shape, const Ray& ray, float radius, float maxDistance);
    bool Reaches(const ColliderShape& shape, Vec3 center, float radius);
    Vec3 ClosestPoint(const ColliderShape& shape, Vec3 point);

    /// Valid for as long as someone else holds the mesh, which must have triangles.
    btBvhTriangleMeshShape& TreeOf(const Asset<Mesh>& mesh);
    void ForgetUnusedMeshes();

private:
    struct MeshTree;

    std::unordered_map<const Mesh*, std::unique_ptr<MeshTree>> trees;
    std::vector<geometry::Piece> scratch;
};

/// The two triangles of each cell of the ground that reaches into `bounds`.
void AppendGroundPieces(const GroundShape& ground, const Bounds& bounds, std::vector<geometry::Piece>& pieces);

} // namespace kelmar
