#pragma once

#include "content/buildings/site.h"

namespace kelmar::content::buildings {

/// Stairs and ramps run straight from the middle of their foot to the middle of their head, at no more than 40 degrees.
struct Flight {
    Vec3 foot;
    Vec3 head;
    float width = 1.3f;
};

/// Open treads between two handrails; feet meet a smooth slope.
void AddStairs(Site& site, const Flight& flight, const Finish& finish, Detail detail);
void AddRamp(Site& site, const Flight& flight, const Finish& finish, Detail detail = Detail::Shell);
/// Along points of the floor. It stops walkers, but shots pass between its bars.
void AddRailing(Site& site, const std::vector<Vec3>& path, const Finish& finish, Detail detail);
/// A floor at that height on a post at each corner, and along its longer sides.
void AddPlatform(Site& site, const Rect& plan, float height, const Finish& deck, const Finish& posts, Detail detail);
/// For the looks only. It leans on whatever is at -z.
void AddLadder(Site& site, Vec3 foot, float height, Color color);

/// Four legs with cross braces, which narrow from the ground to the top.
struct Lattice {
    float baseWidth;
    float topWidth;
    float height;
    int tiers;
    float legThickness = 0.2f;
};

void AddLattice(Site& site, const Lattice& lattice, const Finish& finish);

} // namespace kelmar::content::buildings
