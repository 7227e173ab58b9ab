/*
 * Cuts colliders into simple pieces near a region and measures casts, overlaps and distances
 * against them. Capsules and boxes are one piece each, the ground makes triangles from its height
 * map, and a mesh finds its triangles through a Bullet tree that is built on first need and kept.
 * The searches only have to gather enough: surplus pieces are sorted out by the exact geometry
 * tests. Cast, Reaches and ClosestPoint all refill the same scratch list, so one cutter must not
 * serve two queries at once.
 */
#include "platform/physics/shape_cutter.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/core/height_map.h"
#include "platform/physics/bullet_math.h"
#include "platform/render/mesh.h"

namespace kelmar {

using geometry::Piece;
using geometry::Touch;
using geometry::Triangle;

namespace {

/// Keeps rounding from losing a triangle that lies just on the edge of a search.
constexpr float SLACK = 0.01f;
// A mesh flatter than this along one axis counts as empty, since searches divide by its scale.
constexpr float MIN_SCALE = 1e-4f;

// Receives triangles from Bullet in the mesh's space and stores them placed in the world. It keeps
// references to the placement and the list, so both must outlive it.
class TriangleCollector final : public btTriangleCallback {
public:
    TriangleCollector(const Placement& meshPlacement, std::vector<Piece>& found)
        : placement(meshPlacement), pieces(found) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        pieces.emplace_back(geometry::PlacedTriangle(placement, FromBullet(corners[0]), FromBullet(corners[1]),
                                                     FromBullet(corners[2])));
    }

private:
    const Placement& placement;
    std::vector<Piece>& pieces;
};

float SmallestScale(const MeshShape& placed) {
    const Vec3 scale = glm::abs(placed.placement.scale);
    return std::min({scale.x, scale.y, scale.z});
}

bool IsEmpty(const MeshShape& placed) {
    return placed.mesh->TriangleCount() == 0 || SmallestScale(placed) < MIN_SCALE;
}

// Describes the mesh to Bullet by pointers into its own vectors, without copying them. The mesh
// must therefore stay alive and unchanged as long as the result is used, and must have a vertex;
// callers rule out empty meshes beforehand.
btTriangleIndexVertexArray TrianglesOf(const Mesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.TriangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices.front().position);
    part.m_vertexStride = sizeof(Vertex);
    btTriangleIndexVertexArray triangles;
    triangles.addIndexedMesh(part);
    return triangles;
}

// Each piece is cast against only up to the nearest touch so far, so whatever is found replaces
// it.
std::optional<Touch> NearestTouch(const std::vector<Piece>& pieces, const Ray& ray, float radius, float maxDistance) {
    std::optional<Touch> nearest;
    for (const Piece& piece : pieces)
        if (const auto touch = geometry::Cast(ray, radius, nearest ? nearest->distance : maxDistance, piece))
            nearest = touch;
    return nearest;
}

Bounds BoundsBetween(Vec3 from, Vec3 to, float radius) {
    return BoundsOf(Capsule{from, to, radius + SLACK});
}

} // namespace

// The tree points to the triangle array, and that points into the mesh. The order of the members
// builds them in this sequence and destroys them in reverse, and the struct must stay where it was
// made, which the owning pointer sees to.
struct ShapeCutter::MeshTree {
    explicit MeshTree(const Asset<Mesh>& source)
        : mesh(source), triangles(TrianglesOf(*source)), tree(&triangles, true) {}

    Asset<Mesh> mesh;
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape tree;
};

ShapeCutter::ShapeCutter() = default;
ShapeCutter::~ShapeCutter() = default;

// The key is a bare address. That is sound because the entry shares ownership of its mesh, so the
// address cannot pass to another mesh while the entry exists.
btBvhTriangleMeshShape& ShapeCutter::TreeOf(const Asset<Mesh>& mesh) {
    std::unique_ptr<MeshTree>& known = trees[mesh.get()];
    if (!known) known = std::make_unique<MeshTree>(mesh);
    return known->tree;
}

void ShapeCutter::ForgetUnusedMeshes() {
    // A count of 1 means that the entry itself is the last owner. This destroys trees, so no
    // reference from TreeOf may still be in use.
    std::erase_if(trees, [](const auto& each) { return each.second->mesh.use_count() == 1; });
}

void AppendGroundPieces(const GroundShape& ground, const Bounds& bounds, std::vector<Piece>& pieces) {
    const HeightMap& map = *ground.map;
    const Vec3 min = bounds.min - ground.origin;
    const Vec3 max = bounds.max - ground.origin;
    // Without this, the clamping below would pull a region beyond the rim onto the outermost
    // cells.
    if (std::min(max.x, max.z) < 0 || std::max(min.x, min.z) > map.Size()) return;

    const auto cellAt = [&](float metres) {
        // A cell needs the sample after it, so 5 samples make cells 0 to 3. With a spacing of 2,
        // 7.9 metres falls in cell 3, and 8 metres is held there too. Clamping before the
        // conversion also keeps huge values from overflowing the integer.
        return static_cast<int>(std::clamp(metres / map.spacing, 0.0f, static_cast<float>(map.samples - 2)));
    };
    const auto corner = [&](int x, int z) {
        return Vec3{static_cast<float>(x) * map.spacing, map.Sample(x, z), static_cast<float>(z) * map.spacing};
    };
    for (int z = cellAt(min.z), lastZ = cellAt(max.z); z <= lastZ; ++z) {
        for (int x = cellAt(min.x), lastX = cellAt(max.x); x <= lastX; ++x) {
            const Vec3 a = corner(x, z), b = corner(x, z + 1), c = corner(x + 1, z + 1), d = corner(x + 1, z);
            // Skips a cell whose four corners lie wholly below or wholly above the region.
            if (std::max({a.y, b.y, c.y, d.y}) < min.y || std::min({a.y, b.y, c.y, d.y}) > max.y) continue;
            // Both triangles share the diagonal from a to c and wind the same way, with their
            // normals upwards.
            pieces.emplace_back(Triangle{a + ground.origin, b + ground.origin, c + ground.origin});
            pieces.emplace_back(Triangle{a + ground.origin, c + ground.origin, d + ground.origin});
        }
    }
}

// Adds to the list without clearing it. Capsules and boxes are added whatever the bounds, so a
// piece in the list is not yet proof of being near.
void ShapeCutter::AppendPieces(const ColliderShape& shape, const Bounds& bounds, std::vector<Piece>& pieces) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        pieces.emplace_back(*capsule);
    } else if (const auto* box = std::get_if<OrientedBox>(&shape)) {
        pieces.emplace_back(*box);
    } else if (const auto* ground = std::get_if<GroundShape>(&shape)) {
        AppendGroundPieces(*ground, bounds, pieces);
    } else if (const auto& placed = std::get<MeshShape>(shape); !IsEmpty(placed)) {
        const OrientedBox search{bounds.Center(), {}, bounds.Size() * 0.5f};
        Bounds local;
        // The region is boxed anew in the mesh's space. For a turned mesh that box is larger than
        // the region, which brings some triangles too many but loses none.
        for (int corner = 0; corner < 8; ++corner) local.Include(placed.placement.InversePoint(search.Corner(corner)));
        // Leaving before TreeOf spares building a tree for a mesh that the region does not touch.
        if (!Overlap(local, placed.localBounds)) return;
        TriangleCollector collector(placed.placement, pieces);
        TreeOf(placed.mesh).processAllTriangles(&collector, ToBullet(local.min), ToBullet(local.max));
    }
}

std::optional<Touch> ShapeCutter::Cast(const ColliderShape& shape, const Ray& ray, float radius, float maxDistance) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) return geometry::Cast(ray, radius, maxDistance, *capsule);
    if (const auto* box = std::get_if<OrientedBox>(&shape)) return geometry::Cast(ray, radius, maxDistance, *box);

    // Only the stretch of the ray inside the grown box needs searching, and a ray that misses the
    // box ends here.
    const auto span = geometry::Clip(ray, maxDistance, Grown(BoundsOf(shape), Vec3{radius + SLACK}));
    if (!span) return {};

    if (const auto* placed = std::get_if<MeshShape>(&shape)) {
        if (IsEmpty(*placed)) return {};
        scratch.clear();
        TriangleCollector collector(placed->placement, scratch);
        // The smallest scale makes the radius largest in the mesh's space, so it suffices along
        // every axis: 0.2 at scale (1, 2, 0.5) becomes 0.4.
        const btVector3 reach = ToBullet(Vec3{(radius + SLACK) / SmallestScale(*placed)});
        const btVector3 from = ToBullet(placed->placement.InversePoint(ray.At(span->enter - SLACK)));
        const btVector3 to = ToBullet(placed->placement.InversePoint(ray.At(span->leave + SLACK)));
        TreeOf(placed->mesh).performConvexcast(&collector, from, to, -reach, reach);
        // Measured with the whole ray, not the clipped stretch, so that the distance counts from
        // the ray's origin.
        return NearestTouch(scratch, ray, radius, maxDistance);
    }

    // Over the ground, a cell's length at a time, so that a long ray ends at the first hill.
    const auto& ground = std::get<GroundShape>(shape);
    const float length = span->leave - span->enter;
    // Counts cells by the horizontal part alone: 50 metres at 0.8 over a spacing of 2 make 21
    // stretches, and a vertical ray makes one.
    const int stretches = 1 + static_cast<int>(length * Length(Horizontal(ray.direction)) / ground.map->spacing);
    float from = span->enter;
    for (int stretch = 1; stretch <= stretches; ++stretch) {
        const float to = span->enter + length * static_cast<float>(stretch) / static_cast<float>(stretches);
        scratch.clear();
        AppendGroundPieces(ground, BoundsBetween(ray.At(from), ray.At(to), radius), scratch);
        // A large triangle may be hit beyond this stretch, where one not yet gathered could be
        // nearer. Such a hit is left to the stretch it belongs to.
        if (const auto touch = NearestTouch(scratch, ray, radius, std::min(to + SLACK, maxDistance))) return touch;
        from = to;
    }
    return {};
}

// The sphere is a capsule whose ends meet. A gap of exactly 0 counts, so touching is enough.
bool ShapeCutter::Reaches(const ColliderShape& shape, Vec3 center, float radius) {
    scratch.clear();
    AppendPieces(shape, BoundsBetween(center, center, radius), scratch);
    return std::any_of(scratch.begin(), scratch.end(), [&](const Piece& piece) {
        return geometry::Separate({center, center, radius}, piece).gap <= 0;
    });
}

Vec3 ShapeCutter::ClosestPoint(const ColliderShape& shape, Vec3 point) {
    const Bounds bounds = BoundsOf(shape);
    // At this reach the search holds the whole shape, so looking farther could find nothing new
    // and the loop must end.
    const float enough = Distance(point, bounds.Center()) + Length(bounds.Size());
    // Look ever farther, until the nearest piece found is nearer than anything not yet looked at.
    for (float reach = 1;; reach *= 4) {
        scratch.clear();
        AppendPieces(shape, BoundsBetween(point, point, reach), scratch);
        // Stands as the answer, the centre of the bounds, when the shape yields no pieces at all,
        // as an empty mesh does.
        geometry::Separation nearest{bounds.Center(), UP, INFINITE};
        for (const Piece& piece : scratch)
            if (const auto each = geometry::Separate({point, point, 0}, piece); each.gap < nearest.gap) nearest = each;
        // The search box reaches farther at its corners than along its axes. With reach 1, a piece
        // found at 1.5 is not yet final, because one at 1.2 may lie just outside; reach 4 settles
        // it. A point inside a piece or on it is its own closest point.
        if (nearest.gap <= reach || reach >= enough) return nearest.gap <= 0 ? point : nearest.point;
    }
}

} // namespace kelmar
