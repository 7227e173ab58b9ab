#pragma once

#include <optional>
#include <vector>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/navigation/nav_geometry.h"
#include "platform/navigation/nav_surface.h"

namespace kelmar {

class Physics;

/// A point of the mesh, whose height is only roughly that of the ground.
struct NavSpot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

enum class Doors { AsTheyAre, AllOpen };

/// The walkable polygons of one scene. All of them are connected while the doors are open.
class NavMesh {
public:
    NavMesh(const NavGeometry& geometry, const std::vector<std::string>& tiles, const NavSurfaceSettings& settings,
            const Physics& ground);

    /// The nearest spot of the polygons that reach within `reach` along each axis.
    std::optional<NavSpot> Nearest(Vec3 point, float reach, Doors doors = Doors::AsTheyAre) const;
    /// The same point, at the true height of the scenery under it.
    Vec3 OnGround(Vec3 point) const;
    /// Searches the whole mesh, with the doors open.
    std::vector<Vec3> Route(const NavSpot& from, const NavSpot& to) const;
    /// Whether the point is within `reach` of a spot from which no scenery hides it.
    bool CanBeApproached(Vec3 point, float reach) const;

    void SetDoorwayShut(int doorway, bool shut);
    /// Goes up whenever a doorway is shut or opened.
    uint32_t DoorRevision() const { return doorRevision; }

    dtNavMeshQuery& Query() { return query; }
    const dtQueryFilter& Filter(Doors doors = Doors::AsTheyAre) const {
        return doors == Doors::AsTheyAre ? passable : passableOrShut;
    }

private:
    struct Doorway {
        std::vector<dtPolyRef> polygons;
        bool shut = false;
    };

    void AddTiles(const TileGrid& grid, const std::vector<std::string>& tiles);
    std::vector<dtPolyRef> AllPolygons() const;
    Bounds BoundsOfPolygon(dtPolyRef polygon) const;
    std::vector<dtPolyRef> TakeConnected(dtPolyRef first);
    std::vector<dtPolyRef> KeepOnePart(std::optional<Vec3> start);
    void FindDoorways(const std::vector<dtPolyRef>& polygons, const std::vector<OrientedBox>& leaves);

    const Physics& physics;
    LayerMask layers;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter passable;
    dtQueryFilter passableOrShut;
    std::vector<Doorway> doorways;
    uint32_t doorRevision = 0;
};

} // namespace kelmar
