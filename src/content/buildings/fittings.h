#pragma once

#include "content/buildings/site.h"

// Small things that many blueprints share.

namespace kelmar::content::buildings {

struct Sign {
    std::string text;
    Vec2 size;
    Color board;
    Color ink = palette::LINEN;
};

/// On a wall, or on whatever else is behind it at -z.
void AddSign(Site& site, const Sign& sign, Vec3 center);
/// On two posts, with its middle at that height.
void AddSignpost(Site& site, const Sign& sign, Vec2 point, float height, float heading = 0);
/// Daubed on a wall that faces +z.
void AddGraffiti(Site& site, const std::string& text, Vec3 center, float height = 0.45f);
/// On something that faces +z.
void AddRedCross(Site& site, Vec3 center, float size);
/// Yellow and black, on something that faces +z.
void AddHazardStripes(Site& site, const Rect& band, float z, Detail detail = Detail::Trim);

/// A heap low enough to walk through.
void AddRubble(Site& site, Vec2 point, float radius, Color color = palette::CONCRETE);
void AddFlag(Site& site, Vec2 point, Color cloth);
/// A cold fire in a ring of stones.
void AddHearth(Site& site, Vec2 point);
/// A hollow round shaft between two (radius, height) points, in bands that take the finishes in turn.
void AddBandedShaft(Site& site, Vec2 bottom, Vec2 top, int bands, std::initializer_list<Finish> finishes, int sides);

} // namespace kelmar::content::buildings
