/*
 * Turns the solids round one tile into triangles, has Recast find the floor among them, and packs
 * the resulting polygons for Detour. `TileGrid` first sorts the solids by tile; `BuildTile` then
 * works on one tile alone and shares nothing that it changes, so tiles can be built on several
 * threads at once. A tile also looks at a border beyond its edges, so that its floor meets that of
 * its neighbours.
 */
#include "platform/navigation/nav_geometry.h"

#include <array>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/core/log.h"
#include "platform/physics/shape_cutter.h"
#include "platform/render/mesh.h"

// Whoever changes what this file makes must raise `FORMAT_VERSION` in nav_cache.cpp.

namespace kelmar {
namespace {

using geometry::Piece;
using geometry::Triangle;

/// Cells along a tile with walls in it: any fewer, and a doorway of 1.1 m closes at some angles.
constexpr int FINE_CELLS = 176;
/// Along a tile of only ground and tree trunks, which then takes a third of the time.
constexpr int COARSE_CELLS = 100;
constexpr float CELL_HEIGHT = 0.05f;
constexpr float STEEPEST_SLOPE = 45;

// In cells.
constexpr int WALKER_HEIGHT = 36;
// 7 cells of 0.05 m make a step of 0.35 m, as the 36 above make 1.8 m of headroom.
constexpr int WALKER_CLIMB = 7;
constexpr int WALKER_RADIUS = 1;
// The erosion eats into the rim of what was rasterized. These extra cells take that loss in place
// of the tile itself: 4 cells are 0.73 m in a fine tile and 1.28 m in a coarse one.
constexpr int BORDER = WALKER_RADIUS + 3;
constexpr int SMALLEST_ISLAND = 16;
// This and the line above count cells of area, not of length: 400 are about 13 square metres in a
// fine tile and 41 in a coarse one.
constexpr int SMALLEST_UNMERGED_REGION = 400;
constexpr float OUTLINE_ERROR = 1;
// In metres.
constexpr float LONGEST_EDGE = 12;
constexpr float HEIGHT_SAMPLE_SPACING = 2;
constexpr float HEIGHT_ERROR = 0.2f;
/// Round a door leaf, so that those who are shut out do not stand in it.
constexpr Vec3 DOORWAY_MARGIN{0.3f, 0.4f, 0.3f};

// 32 m / 176 = 0.18 m for fine cells, and 32 m / 100 = 0.32 m for coarse ones.
constexpr float CellSize(int cellsAlongTile) {
    return TileGrid::TILE_SIZE / static_cast<float>(cellsAlongTile);
}

bool IsWall(const ColliderShape* solid) {
    return std::holds_alternative<OrientedBox>(*solid) || std::holds_alternative<MeshShape>(*solid);
}

// Pairs what Recast allocates with the function that frees its kind, so that every way out of a
// function releases it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A face of a convex solid, turned to look away from its centre.
void AddFace(Vec3 a, Vec3 b, Vec3 c, Vec3 center, std::vector<Piece>& triangles) {
    // `FindFloor` tells floor from ceiling by the sign of the normal, so a face wound the wrong
    // way would lose its floor. The centre has to lie inside the solid for this to work.
    triangles.emplace_back(Dot(Cross(b - a, c - a), a - center) >= 0 ? Triangle{a, b, c} : Triangle{a, c, b});
}

void AddBox(const OrientedBox& box, std::vector<Piece>& triangles) {
    constexpr std::array<std::array<int, 4>, 6> FACES{
        {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};
    // The corners are listed in order round the face, so the first three and the first, third and
    // fourth split it along a diagonal.
    for (const auto& face : FACES) {
        AddFace(box.Corner(face[0]), box.Corner(face[1]), box.Corner(face[2]), box.center, triangles);
        AddFace(box.Corner(face[0]), box.Corner(face[2]), box.Corner(face[3]), box.center, triangles);
    }
}

/// As a six-sided post with pointed ends.
void AddCapsule(const Capsule& capsule, std::vector<Piece>& triangles) {
    constexpr int SIDES = 6;
    constexpr float CORNER_REACH = 1.1f;
    // A capsule of no length has no direction to turn to, and is a ball for which any will do.
    const Quat upright = capsule.from == capsule.to ? Quat{} : FromToRotation(UP, capsule.to - capsule.from);
    const Vec3 tip = upright * UP * capsule.radius;
    // With a radius of 0.2 and ends at heights 0 and 2, the points lie at -0.2 and 2.2, the rings
    // of corners at -0.1 and 2.1, and the corners 0.22 from the axis. The middle of a side is then
    // 0.19 from it, so the post is a little too wide at its corners and a little too narrow
    // between them.
    const Vec3 low = capsule.from - tip * 0.5f;
    const Vec3 high = capsule.to + tip * 0.5f;
    const auto spoke = [&](int side) {
        return upright * AngleAxis(360.0f * static_cast<float>(side) / SIDES, UP) * RIGHT * capsule.radius *
               CORNER_REACH;
    };
    for (int side = 0; side < SIDES; ++side) {
        const Vec3 a = spoke(side), b = spoke(side + 1);
        AddFace(capsule.from - tip, low + a, low + b, capsule.Center(), triangles);
        AddFace(low + a, low + b, high + b, capsule.Center(), triangles);
        AddFace(low + a, high + b, high + a, capsule.Center(), triangles);
        AddFace(capsule.to + tip, high + a, high + b, capsule.Center(), triangles);
    }
}

void AddMesh(const MeshShape& placed, const Bounds& tile, std::vector<Piece>& triangles) {
    const Mesh& mesh = *placed.mesh;
    // Written as a sum, so that an empty mesh does not wrap below zero; one or two indices left
    // over at the end are ignored.
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[first + i]].position; };
        const Triangle triangle = geometry::PlacedTriangle(placed.placement, corner(0), corner(1), corner(2));
        Bounds bounds;
        for (const Vec3& each : {triangle.a, triangle.b, triangle.c}) bounds.Include(each);
        // A large mesh may span many tiles, and only the triangles near this one are worth
        // rasterizing.
        if (Overlap(bounds, tile)) triangles.emplace_back(triangle);
    }
}

// Each piece has to hold a triangle, since `FindFloor` takes it out with `std::get`, which throws
// on any other kind.
std::vector<Piece> TrianglesOf(std::span<const ColliderShape* const> solids, const Bounds& tile) {
    std::vector<Piece> triangles;
    for (const ColliderShape* solid : solids) {
        if (const auto* box = std::get_if<OrientedBox>(solid)) AddBox(*box, triangles);
        if (const auto* capsule = std::get_if<Capsule>(solid)) AddCapsule(*capsule, triangles);
        if (const auto* mesh = std::get_if<MeshShape>(solid)) AddMesh(*mesh, tile, triangles);
        if (const auto* ground = std::get_if<GroundShape>(solid)) AppendGroundPieces(*ground, tile, triangles);
    }
    return triangles;
}

/// The floor that a walker fits on, as cells.
bool FindFloor(rcContext& context, const std::vector<Piece>& triangles, Bounds tile, int cells,
               rcCompactHeightfield& floor) {
    Bounds filled;
    for (const Piece& piece : triangles)
        for (const Vec3& corner :
             {std::get<Triangle>(piece).a, std::get<Triangle>(piece).b, std::get<Triangle>(piece).c})
            filled.Include(corner);
    // The tile comes in without limits in height, which a grid of cells cannot have. The bottom is
    // put on a whole metre so that the 0.05 m steps of neighbouring tiles line up: a lowest point
    // of 3.27 gives 2.
    tile.min.y = std::floor(filled.min.y) - 1;
    tile.max.y = filled.max.y + 1;

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, cells + 2 * BORDER, cells + 2 * BORDER, &tile.min.x, &tile.max.x,
                             CellSize(cells), CELL_HEIGHT))
        return false;
    // The normal of a slope of 45 degrees has a y of 0.707; anything flatter has more.
    const float flatEnough = std::cos(Radians(STEEPEST_SLOPE));
    for (const Piece& piece : triangles) {
        const auto& triangle = std::get<Triangle>(piece);
        // Steep faces and undersides go in as well, with area 0: nobody walks on them, but they
        // block the way and take away headroom.
        const unsigned char area = triangle.Normal().y >= flatEnough ? AREA_GROUND : 0;
        if (!rcRasterizeTriangle(&context, &triangle.a.x, &triangle.b.x, &triangle.c.x, area, *solid, WALKER_CLIMB))
            return false;
    }
    // The library's ledge filter is left out: with this climb it takes hillsides of 35 degrees for cliffs.
    rcFilterLowHangingWalkableObstacles(&context, WALKER_CLIMB, *solid);
    // Comes after the filter above, so that the low obstacles which that one made walkable need
    // headroom too.
    rcFilterWalkableLowHeightSpans(&context, WALKER_HEIGHT, *solid);
    return rcBuildCompactHeightfield(&context, WALKER_HEIGHT, WALKER_CLIMB, *solid, floor) &&
           rcErodeWalkableArea(&context, WALKER_RADIUS, floor);
}

void MarkDoorway(rcContext& context, OrientedBox doorway, rcCompactHeightfield& floor) {
    // The box is a copy, so the margin stays in here. Only floor between its underside and its
    // middle is marked: a leaf 2 m high that stands at 0 covers heights from -0.4 to 1, which
    // leaves out a storey above.
    doorway.halfSize += DOORWAY_MARGIN;
    // These four go round the underside in order, as the library expects of an outline.
    const std::array outline{doorway.Corner(0), doorway.Corner(1), doorway.Corner(5), doorway.Corner(4)};
    rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), outline[0].y, doorway.center.y,
                         AREA_DOORWAY, floor);
}

std::string Pack(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights, int column, int row) {
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    // No flags are decided here; `NavMesh` gives them out once the tiles are loaded.
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    tile.walkableHeight = WALKER_HEIGHT * CELL_HEIGHT;
    tile.walkableRadius = WALKER_RADIUS * polygons.cs;
    // The library also joins tiles by this, along edges that cut straight across the bumps of the ground.
    tile.walkableClimb = 2 * WALKER_CLIMB * CELL_HEIGHT;
    tile.tileX = column;
    tile.tileY = row;
    // Recast has already taken the border off these bounds, so neighbouring tiles touch and do not
    // overlap.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = polygons.cs;
    tile.ch = CELL_HEIGHT;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses a tile without polygons, so geometry with no floor to walk on ends up as an
    // empty string, without an error line.
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    std::string packed(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    dtFree(data);
    return packed;
}

} // namespace

TileGrid::TileGrid(const Bounds& area) {
    // No rows and no columns then, so there are no tiles to build.
    if (area.IsEmpty()) return;
    origin = Horizontal(area.min);
    // Rounded up, so that the last tile may reach beyond the area: 100 m take 4 tiles, or 128 m.
    columns = static_cast<int>(std::ceil(area.Size().x / TILE_SIZE));
    rows = static_cast<int>(std::ceil(area.Size().z / TILE_SIZE));
}

std::vector<std::vector<const ColliderShape*>> TileGrid::Sort(const std::vector<ColliderShape>& solids) const {
    // The pointers lead into `solids`, which has to outlive them and must not grow meanwhile.
    std::vector<std::vector<const ColliderShape*>> byTile(static_cast<size_t>(Count()));
    for (const ColliderShape& solid : solids) {
        // Grown by the wider of the two borders, as the cell size depends on what is sorted in
        // here. A post from 31 to 31.5 m becomes 29.72 to 32.78, and so goes to tiles 0 and 1.
        const Bounds bounds = Grown(BoundsOf(solid), Vec3{BORDER * CellSize(COARSE_CELLS)});
        const glm::ivec3 first = glm::floor((bounds.min - origin) / TILE_SIZE);
        const glm::ivec3 last = glm::floor((bounds.max - origin) / TILE_SIZE);
        for (int row = std::max(first.z, 0); row <= std::min(last.z, rows - 1); ++row)
            for (int column = std::max(first.x, 0); column <= std::min(last.x, columns - 1); ++column)
                byTile[static_cast<size_t>(row * columns + column)].push_back(&solid);
    }
    return byTile;
}

std::string BuildTile(const TileGrid& grid, int tile, std::span<const ColliderShape* const> solids,
                      std::span<const OrientedBox> doorways) {
    // With 4 columns, tile 7 is in column 3 of row 1.
    const int column = tile % grid.columns;
    const int row = tile / grid.columns;
    const Vec3 corner = grid.origin + Vec3{column, 0, row} * TileGrid::TILE_SIZE;
    const int cells = std::any_of(solids.begin(), solids.end(), IsWall) ? FINE_CELLS : COARSE_CELLS;
    const float border = BORDER * CellSize(cells);
    // The height is left open, so solids count however high or low they are.
    const Bounds bounds = Grown({corner, corner + Vec3{TileGrid::TILE_SIZE}}, {border, INFINITE, border});
    const std::vector<Piece> triangles = TrianglesOf(solids, bounds);
    if (triangles.empty()) return {};

    rcContext context(false);
    const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    const bool found = FindFloor(context, triangles, bounds, cells, *floor);
    // After the erosion and before the regions: Recast keeps cells of different areas in separate
    // regions, which gives a doorway polygons of its own that can be shut.
    for (const OrientedBox& doorway : doorways)
        if (found && Overlap(BoundsOf(doorway), bounds)) MarkDoorway(context, doorway, *floor);
    // Each step works on the result of the one before, and the first failure skips the rest.
    const bool built =
        found && rcBuildDistanceField(&context, *floor) &&
        rcBuildRegions(&context, *floor, BORDER, SMALLEST_ISLAND, SMALLEST_UNMERGED_REGION) &&
        rcBuildContours(&context, *floor, OUTLINE_ERROR, static_cast<int>(LONGEST_EDGE / floor->cs), *outlines) &&
        rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *floor, HEIGHT_SAMPLE_SPACING, HEIGHT_ERROR, *heights);
    if (!built) Log::Error("The walkable mesh cannot be built round ({}, {})", bounds.Center().x, bounds.Center().z);
    return built ? Pack(*polygons, *heights, column, row) : std::string();
}

} // namespace kelmar
