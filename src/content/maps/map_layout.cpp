/*
 * Measures how far points are from a lot, finds samples by position, and runs the steps that make
 * a layout from a plan and a seed.
 */
#include "content/maps/map_layout.h"

#include "content/maps/survey.h"

namespace kelmar::content::maps {

float Lot::DistanceTo(Vec2 point) const {
    const Vec2 offset = point - at, front{std::sin(Radians(heading)), std::cos(Radians(heading))};
    // Beside a lot of 10 by 20 that faces north, a point 8 m east of its centre gives (3, -10) and
    // so 3; the centre itself gives -5.
    const Vec2 beyond = glm::abs(Vec2{Dot(offset, {front.y, -front.x}), Dot(offset, front)}) - Size() / 2.0f;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

size_t MapLayout::SampleAt(Vec2 point) const {
    const glm::ivec2 cell =
        glm::clamp(glm::ivec2(glm::round((point + plan.margin) / heights.spacing)), 0, heights.samples - 1);
    return static_cast<size_t>(cell.y) * heights.samples + cell.x;
}

MapLayout LayOut(MapPlan plan, uint32_t seed) {
    constexpr float SPACING = 2;
    const int samples = RoundToInt((plan.size + 2 * plan.margin) / SPACING) + 1;
    MapLayout layout{.plan = std::move(plan), .seed = seed, .heights = HeightMap(samples, SPACING)};
    const Survey survey = ShapeLand(layout);
    PaintGround(layout, survey, PlantWoods(layout, survey));
    return layout;
}

} // namespace kelmar::content::maps
