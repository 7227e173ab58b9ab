/*
 * Loads the tiles into a Detour mesh and answers where one can stand, how to get from one spot to
 * another, and whether a thing is within reach. The flags of the polygons control all of it, since
 * each search filters by them: polygons cut off from the part that is kept have none, and a door
 * swaps those of its doorway. The constructor has to add the tiles first, then set up the query,
 * then choose the part to keep, and look for doorways only in that.
 */
#include "platform/navigation/nav_mesh.h"

#include <bit>
#include <cstring>

#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace kelmar {
namespace {

/// A polygon's flags; one without any is not part of the mesh.
constexpr unsigned short PASSABLE = 1;
// Takes the place of `PASSABLE` and is not added to it, so a filter for passable polygons alone
// stops at a shut door.
constexpr unsigned short SHUT = 2;

/// What a polygon's 32-bit reference has to spare for the numbers of its tile and of itself.
constexpr int NUMBER_BITS = 22;
/// Enough for some hundreds of metres of woods; an agent plans a longer way in parts.
constexpr int AGENT_SEARCH_NODES = 4096;
// The most that Detour accepts.
constexpr int THOROUGH_SEARCH_NODES = 65535;
constexpr int LONGEST_ROUTE = 8192;
constexpr float START_REACH = 4;
/// How far the ground may lie above and below the mesh.
constexpr float GROUND_ABOVE = 0.5f;
constexpr float GROUND_BELOW = 0.9f;
/// Someone who reaches for a thing does so from this height, and this far up or down.
constexpr float HAND_HEIGHT = 1.2f;
constexpr float VERTICAL_REACH = 1.6f;

} // namespace

NavMesh::NavMesh(const NavGeometry& geometry, const std::vector<std::string>& tiles, const NavSurfaceSettings& settings,
                 const Physics& ground)
    : physics(ground), layers(settings.layers) {
    passable.setIncludeFlags(PASSABLE);
    passableOrShut.setIncludeFlags(PASSABLE | SHUT);
    AddTiles(TileGrid(geometry.area), tiles);
    query.init(&mesh, AGENT_SEARCH_NODES);
    FindDoorways(KeepOnePart(settings.start), geometry.doorways);
}

void NavMesh::AddTiles(const TileGrid& grid, const std::vector<std::string>& tiles) {
    // Each tile carries its own column and row, so origin and tile size must be those of the grid
    // that it was built with.
    dtNavMeshParams layout{{grid.origin.x, 0, grid.origin.z}, TileGrid::TILE_SIZE, TileGrid::TILE_SIZE};
    // Tiles and polygons share the 22 bits, so the number of tiles is rounded up to a power of
    // two: 20 tiles get 32 places, with up to 131,072 polygons in each.
    layout.maxTiles = static_cast<int>(std::bit_ceil(std::max(tiles.size(), size_t{2})));
    layout.maxPolys = (1 << NUMBER_BITS) / layout.maxTiles;
    mesh.init(&layout);
    for (const std::string& tile : tiles) {
        if (tile.empty()) continue;
        // The mesh frees this memory itself once it has accepted the tile, hence Detour's own
        // allocator. A tile that it refuses remains ours to free.
        auto* const data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusSucceed(mesh.addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) continue;
        dtFree(data);
        Log::Error("A tile does not fit into the walkable mesh");
    }
}

std::vector<dtPolyRef> NavMesh::AllPolygons() const {
    std::vector<dtPolyRef> all;
    // Places that hold no tile have no header.
    for (int index = 0; index < mesh.getMaxTiles(); ++index)
        if (const dtMeshTile* const tile = mesh.getTile(index); tile->header)
            for (int i = 0; i < tile->header->polyCount; ++i)
                all.push_back(mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(i));
    return all;
}

Bounds NavMesh::BoundsOfPolygon(dtPolyRef polygon) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* outline = nullptr;
    mesh.getTileAndPolyByRefUnsafe(polygon, &tile, &outline);
    Bounds bounds;
    for (int i = 0; i < outline->vertCount; ++i) {
        const float* const corner = tile->verts + 3 * outline->verts[i];
        bounds.Include(Vec3{corner[0], corner[1], corner[2]});
    }
    return bounds;
}

/// The passable polygons that hang together with the first, which it clears of their flags.
std::vector<dtPolyRef> NavMesh::TakeConnected(dtPolyRef first) {
    std::vector<dtPolyRef> part;
    // The flags also serve as the mark of what has been visited: clearing them keeps a polygon
    // from being taken twice, and so ends the walk where links run in circles.
    const auto take = [&](dtPolyRef polygon) {
        unsigned short flags = 0;
        mesh.getPolyFlags(polygon, &flags);
        if (flags == 0) return;
        mesh.setPolyFlags(polygon, 0);
        part.push_back(polygon);
    };
    take(first);
    // `part` grows during the loop and is its own queue, so it is walked by index; an iterator
    // would not survive the growth.
    for (size_t next = 0; next < part.size(); ++next) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* outline = nullptr;
        mesh.getTileAndPolyByRefUnsafe(part[next], &tile, &outline);
        for (unsigned link = outline->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            take(tile->links[link].ref);
    }
    return part;
}

std::vector<dtPolyRef> NavMesh::KeepOnePart(std::optional<Vec3> start) {
    const std::vector<dtPolyRef> all = AllPolygons();
    // Has to precede the search for the start, which finds only passable polygons.
    for (const dtPolyRef polygon : all) mesh.setPolyFlags(polygon, PASSABLE);
    const std::optional<NavSpot> origin = start ? Nearest(*start, START_REACH) : std::nullopt;
    if (start && !origin) Log::Error("The walkable mesh does not reach its start");

    std::vector<dtPolyRef> kept = origin ? TakeConnected(origin->polygon) : std::vector<dtPolyRef>();
    // The part round the start beats any other, however large. The loop below still has to run, to
    // clear the flags of the rest.
    float keptSize = origin ? INFINITE : 0;
    for (const dtPolyRef polygon : all) {
        std::vector<dtPolyRef> part = TakeConnected(polygon);
        float size = 0;
        for (const dtPolyRef each : part) {
            const Vec3 extent = BoundsOfPolygon(each).Size();
            // The rectangle round each polygon stands in for its area, which is enough to compare
            // parts.
            size += extent.x * extent.z;
        }
        // Also passes over polygons that an earlier part took, as they give an empty part of size
        // 0. Of two equal parts the first stays.
        if (size <= keptSize) continue;
        kept = std::move(part);
        keptSize = size;
    }
    for (const dtPolyRef polygon : kept) mesh.setPolyFlags(polygon, PASSABLE);
    return kept;
}

void NavMesh::FindDoorways(const std::vector<dtPolyRef>& polygons, const std::vector<OrientedBox>& leaves) {
    // Every leaf gets an entry, even one without polygons, so that a doorway's number is its place
    // in `NavGeometry::doorways`.
    doorways.resize(leaves.size());
    for (const dtPolyRef polygon : polygons) {
        unsigned char area = 0;
        mesh.getPolyArea(polygon, &area);
        if (area != AREA_DOORWAY || leaves.empty()) continue;
        const Vec3 center = BoundsOfPolygon(polygon).Center();
        // Measured to the foot of the leaf, as the polygons lie on the floor. Where the margins of
        // two leaves overlap, the nearer one gets the polygon.
        const auto sill = [&](const OrientedBox& leaf) { return Distance(center, leaf.center - UP * leaf.halfSize.y); };
        const auto nearest = std::min_element(leaves.begin(), leaves.end(),
                                              [&](const auto& a, const auto& b) { return sill(a) < sill(b); });
        doorways[static_cast<size_t>(nearest - leaves.begin())].polygons.push_back(polygon);
    }
}

void NavMesh::SetDoorwayShut(int doorway, bool shut) {
    if (doorway < 0 || static_cast<size_t>(doorway) >= doorways.size()) return;
    Doorway& changed = doorways[static_cast<size_t>(doorway)];
    // Setting a door to what it already is must not raise the revision, which stands for a real
    // change.
    if (std::exchange(changed.shut, shut) == shut) return;
    for (const dtPolyRef polygon : changed.polygons) mesh.setPolyFlags(polygon, shut ? SHUT : PASSABLE);
    ++doorRevision;
}

std::optional<NavSpot> NavMesh::Nearest(Vec3 point, float reach, Doors doors) const {
    // The library turns these into tile numbers, and walks through every one of them.
    constexpr float FARTHEST = 1e5f;
    constexpr float LONGEST_REACH = 2000;
    // Turned round like this, the test refuses NaN as well, for which every comparison is false.
    if (!(Length(point) < FARTHEST)) return {};
    // Half the side of a box and not a radius: with a reach of 4, a spot 4 m away along both x and
    // z still counts, though it is 5.7 m off.
    const Vec3 extent{std::clamp(reach, 0.0f, LONGEST_REACH)};
    NavSpot spot;
    query.findNearestPoly(&point.x, &extent.x, &Filter(doors), &spot.polygon, &spot.point.x);
    // Finding nothing is no failure to Detour; a reference of 0 is how it shows.
    if (spot.polygon == 0) return {};
    return spot;
}

Vec3 NavMesh::OnGround(Vec3 point) const {
    // For a point at height 2, this looks from 2.5 down to 1.1. Where it meets nothing, the height
    // of the mesh has to do.
    const auto hit =
        physics.Raycast({point + UP * GROUND_ABOVE, -UP}, GROUND_ABOVE + GROUND_BELOW, layers, Among::Scenery);
    return hit ? hit->point : point;
}

std::vector<Vec3> NavMesh::Route(const NavSpot& from, const NavSpot& to) const {
    // A query of its own, with room for far more nodes than the one that agents use. It also goes
    // through shut doors.
    dtNavMeshQuery thorough;
    thorough.init(&mesh, THOROUGH_SEARCH_NODES);
    std::vector<dtPolyRef> polygons(LONGEST_ROUTE);
    int count = 0;
    thorough.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &passableOrShut, polygons.data(), &count,
                      LONGEST_ROUTE);
    // When the goal is out of reach, Detour returns the way to the nearest polygon that it found.
    // Only a route that ends at the goal counts here.
    if (count == 0 || polygons[static_cast<size_t>(count - 1)] != to.polygon) return {};

    std::vector<Vec3> corners(LONGEST_ROUTE);
    int cornerCount = 0;
    thorough.findStraightPath(&from.point.x, &to.point.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                              &cornerCount, LONGEST_ROUTE);
    corners.resize(static_cast<size_t>(cornerCount));
    for (Vec3& corner : corners) corner = OnGround(corner);
    return corners;
}

bool NavMesh::CanBeApproached(Vec3 point, float reach) const {
    constexpr int DIRECTIONS = 16;
    constexpr int RINGS = 3;
    constexpr float OFF_THE_FLOOR = 0.05f;
    // Raised a little, so that the ray does not start in the floor that the thing lies on.
    const Vec3 origin = point + UP * OFF_THE_FLOOR;
    const auto worksFrom = [&](Vec3 place) {
        const std::optional<NavSpot> spot = Nearest(place, VERTICAL_REACH + HAND_HEIGHT, Doors::AllOpen);
        if (!spot) return false;
        const Vec3 toHand = OnGround(spot->point) + UP * HAND_HEIGHT - origin;
        // The search box lets in spots that are too far away, so the distance is checked again.
        // With the hand at 1.2 m, the feet may be from 2.8 m below to 0.4 m above the raised
        // point. Last, no scenery may stand between thing and hand.
        return Length(Horizontal(toHand)) <= reach && std::abs(toHand.y) <= VERTICAL_REACH &&
               !physics.Raycast({origin, toHand}, Length(toHand), layers, Among::Scenery);
    };
    // Tries up to 48 places and stops at the first that works. Dividing by 3.1 keeps the outer
    // ring just within reach: for 1 m, the rings lie at 0.32, 0.65 and 0.97.
    for (int ring = 1; ring <= RINGS; ++ring)
        for (int direction = 0; direction < DIRECTIONS; ++direction)
            if (worksFrom(point + AngleAxis(360.0f * static_cast<float>(direction) / DIRECTIONS, UP) * FORWARD *
                                      (reach * static_cast<float>(ring) / (RINGS + 0.1f))))
                return true;
    return false;
}

} // namespace kelmar
