#pragma once

#include "content/buildings/structure.h"
#include "content/maps/map_plan.h"
#include "content/props/props.h"
#include "platform/render/terrain/terrain.h"

namespace kelmar::content::maps {

using buildings::Footing;
using buildings::PlanOf;
using buildings::Raised;

/// The river can be waded everywhere.
inline constexpr float RIVER_DEPTH = 0.6f;
/// From the middle of the river to the top of its banks.
inline constexpr float RIVER_REACH = 13;

/// The middle of a road or a river, with a point every few metres.
struct Course {
    std::vector<Vec3> points;
    float width;
};

struct Boulder {
    Prop prop;
    Vec2 at;
    float heading;
};

/// A plan worked out into ground and woods, from which both the scene and its minimap are made.
struct MapLayout {
    float HeightAt(Vec2 point) const { return heights.HeightAt(point.x + plan.margin, point.y + plan.margin); }
    Vec3 NormalAt(Vec2 point) const { return heights.NormalAt(point.x + plan.margin, point.y + plan.margin); }
    Vec3 Ground(Vec2 point) const { return Raised(point, HeightAt(point)); }
    /// The index of the nearest sample.
    size_t SampleAt(Vec2 point) const;
    /// Calls `visit(index, point)` for each sample in the area.
    template <class Visit>
    void ForSamples(const Rect& area, Visit visit) const {
        const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil((area.min + plan.margin) / heights.spacing)), 0);
        const glm::ivec2 high = glm::min(glm::ivec2((area.max + plan.margin) / heights.spacing), heights.samples - 1);
        for (int z = low.y; z <= high.y; ++z)
            for (int x = low.x; x <= high.x; ++x)
                visit(static_cast<size_t>(z) * heights.samples + x, Vec2(x, z) * heights.spacing - plan.margin);
    }
    /// The map with its margin.
    Rect Land() const { return {Vec2{-plan.margin}, Vec2{plan.size + plan.margin}}; }

    MapPlan plan;
    uint32_t seed;
    /// They start at the corner of the margin.
    HeightMap heights;
    /// For each sample, as a terrain takes them.
    std::vector<Color32> colors;
    std::vector<uint8_t> grass;
    /// In the plan's order.
    std::vector<Course> roads;
    Course river;
    /// At points of the plan.
    std::vector<TerrainTree> trees;
    std::vector<Boulder> boulders;
};

MapLayout LayOut(MapPlan plan, uint32_t seed);

/// Where the point of a line that is nearest to `point` lies, from 0 at `from` to 1 at `to`.
inline float ShareAlong(Vec2 point, Vec2 from, Vec2 to) {
    return Clamp01(Dot(point - from, to - from) / Dot(to - from, to - from));
}

inline float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    return Distance(point, from + (to - from) * ShareAlong(point, from, to));
}

/// The square that holds a lot however it is turned, and that much more.
inline Rect Surround(const Lot& lot, float margin) {
    return buildings::Centered(Vec2{Length(lot.Size()) + 2 * margin}, lot.at);
}

} // namespace kelmar::content::maps
