#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/buildings/blueprints.h"
#include "content/items/loot_tables.h"
#include "content/zone/infected.h"

// Points are metres east (x) and north (z); heights are metres above the river.

namespace kelmar::content::maps {

/// Where a front faces.
inline constexpr float NORTH = 0, EAST = 90, SOUTH = 180, WEST = 270;

struct Lot {
    const buildings::Blueprint& blueprint;
    Vec2 at;
    float heading = NORTH;
    Danger danger = Danger::Low;
    /// In place of the blueprint's.
    std::optional<Vec2> size;

    Vec2 Size() const { return size.value_or(blueprint.size); }
    /// Metres from the footing's edge; negative on it.
    float DistanceTo(Vec2 point) const;
};

enum class Paved { Asphalt, Dirt };

struct Road {
    Paved paved;
    /// It runs straight between them, and rounds each.
    std::vector<Vec2> corners;
};

struct Disc {
    Vec2 center;
    float radius;
};

struct Hill {
    Disc foot;
    float height;
};

/// Nearly level ground for a settlement.
struct Plateau {
    Disc top;
    float height;
    /// The share of the land's own ups and downs that is left.
    float roughness = 0.12f;
};

/// Infected who stand about a place: the more dangerous, the more and the faster.
struct Nest {
    Vec2 at;
    InfectedFamily family;
    Danger danger;
};

struct Start {
    int list;
    Vec2 at;
    float heading;
};

struct CloudPath {
    std::array<Vec2, 3> starts;
    Vec2 end;
};

/// A map as its designer drew it.
struct MapPlan {
    /// It reaches this far from the origin, to the east and the north.
    float size;
    /// Of scenery beyond that, all round.
    float margin = 0;
    /// Unseen walls stand this far in from its edge.
    float bounds;
    /// Of the ridge along the land's edge.
    float rimHeight;

    std::vector<Hill> hills;
    std::vector<Plateau> plateaus;
    /// Elsewhere the woods come and go by themselves.
    std::vector<Disc> woods, glades;
    /// Poplars line the roads here.
    std::vector<Disc> avenues;
    /// Its corners, downstream; empty for none.
    std::vector<Vec2> river;
    std::vector<Road> roads;
    std::vector<std::vector<Vec2>> powerLines;
    std::vector<Lot> lots;

    std::vector<Start> starts;
    std::vector<Vec2> exits, airDrops, hordeSpawns;
    std::vector<Nest> nests;
    std::optional<CloudPath> cloud;
};

MapPlan PlanHolyValley();
MapPlan PlanFactory();

} // namespace kelmar::content::maps
