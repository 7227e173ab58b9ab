/*
 * Turns a plan into a grid of heights: natural relief, then roads, the rim, level lots and the
 * river bed, each step reworking what earlier ones left in the layout's height map. Alongside, it
 * fills a survey with each sample's distance to roads, river and clearings, which starts at
 * Survey::FAR and is only ever lowered. The rim reads the road and river distances, and the river
 * bed reads the river's, so those have to be measured first.
 */
#include "content/maps/survey.h"
#include "platform/core/random.h"

namespace kelmar::content::maps {
namespace {

using buildings::Centered;
using buildings::PiecesOf;
using buildings::Spread;

constexpr float FLOOD_PLAIN = 2.3f;
constexpr float RIM_WIDTH = 85;
constexpr float PLATEAU_SLOPE_WIDTH = 70;
constexpr float COURSE_STEP = 4;
constexpr float ROAD_BEND = 24, RIVER_BEND = 60;
constexpr float HIGHWAY_WIDTH = 6.6f, TRACK_WIDTH = 3.6f, RIVER_WIDTH = 12;
constexpr float EMBANKMENT_WIDTH = 11;
/// More than a cell's diagonal, so that no slope reaches under a floor.
constexpr float LEVEL_MARGIN = 3;
/// Round a start, an exit or an air-drop point.
constexpr float OPEN_SKY = 11;

/// Straight between the corners and round each of them, with evenly spaced points.
Course CourseThrough(const std::vector<Vec2>& corners, float bend, float width) {
    Course course{{Raised(corners.front())}, width};
    const auto runTo = [&](Vec2 end) {
        const Vec3 from = course.points.back();
        // A stretch under 1 m adds nothing. Where two curves share a whole side, the second begins
        // where the first ended, and a segment of no length would make ShareAlong divide by zero.
        if (Distance(PlanOf(from), end) < 1) return;
        course.points.pop_back();
        for (const Vec3& point : Spread(from, Raised(end), PiecesOf(Distance(PlanOf(from), end), COURSE_STEP)))
            course.points.push_back(point);
    };
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec2& corner = corners[i];
        // At most half of either side, so that the curves of neighbouring corners can't overlap:
        // with sides of 30 m and 100 m and a bend of 60, the cut is 15 m.
        const float cut = std::min({bend, Distance(corner, corners[i - 1]) / 2, Distance(corner, corners[i + 1]) / 2});
        const Vec2 in = corner + Normalized(corners[i - 1] - corner) * cut;
        const Vec2 out = corner + Normalized(corners[i + 1] - corner) * cut;
        runTo(in);
        // A quadratic curve with the corner as its control point. It is never longer than 2 * cut,
        // so its points lie no further apart than on a straight of that length.
        for (const float t : Spread(0.0f, 1.0f, PiecesOf(2 * cut, COURSE_STEP)))
            if (t > 0) course.points.push_back(Raised(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t)));
    }
    runTo(corners.back());
    return course;
}

/// Lowers `distances` to those from the course's middle less `inset`, and tells where it has.
template <class Nearer>
void Measure(const MapLayout& layout, const Course& course, float inset, std::vector<float>& distances, Nearer nearer) {
    for (size_t i = 1; i < course.points.size(); ++i) {
        const Vec3 from = course.points[i - 1], to = course.points[i];
        layout.ForSamples(Centered(Vec2{2 * (Survey::FAR + inset)}, PlanOf(from)), [&](size_t sample, Vec2 point) {
            const Vec3 nearest = Lerp(from, to, ShareAlong(point, PlanOf(from), PlanOf(to)));
            const float distance = Distance(point, PlanOf(nearest)) - inset;
            // The squares of neighbouring segments overlap, so a sample is met repeatedly. Only a
            // smaller distance counts, and the last call of `nearer` therefore brings the height
            // at the nearest point. With an inset of 3.3, a sample 5 m from the middle gets 1.7,
            // and one on the middle -3.3.
            if (distance >= distances[sample]) return;
            distances[sample] = distance;
            nearer(sample, nearest.y);
        });
    }
}

float NaturalHeight(const MapLayout& layout, Vec2 point) {
    const MapPlan& plan = layout.plan;
    const auto noise = [&](float metres, uint32_t octave) { return Noise(point / metres, layout.seed + octave); };
    float height = std::max(11 + 12 * noise(210, 0) + 5 * noise(75, 1), 1.0f) + 0.7f * noise(24, 2);
    for (const Plateau& plateau : plan.plateaus) {
        const float share = InverseLerp(plateau.top.radius + PLATEAU_SLOPE_WIDTH, plateau.top.radius,
                                        Distance(point, plateau.top.center));
        // FLOOD_PLAIN comes off here because the last line adds it again. On a plateau of 12 m
        // with a roughness of 0.12, a height of 20 becomes 9.7 + 0.12 * 10.3, about 10.9, and ends
        // at 13.2 m if no hill or river is near.
        height = Lerp(height, Lerp(plateau.height - FLOOD_PLAIN, height, plateau.roughness), Smooth(share));
    }
    for (const Hill& hill : plan.hills)
        height += hill.height * Smooth(1 - Distance(point, hill.foot.center) / hill.foot.radius);
    // Without a river this stays infinite and the relief is kept in full. With one, the land is
    // flat up to 10 m from its line and has all its relief from 130 m on.
    float toRiver = INFINITE;
    for (size_t i = 1; i < plan.river.size(); ++i)
        toRiver = std::min(toRiver, DistanceToLine(point, plan.river[i - 1], plan.river[i]));
    return FLOOD_PLAIN + height * Smooth(InverseLerp(10, 130, toRiver));
}

/// Follows the land, but not its bumps.
void Grade(const MapLayout& layout, Course& road) {
    constexpr int SMOOTHING_PASSES = 24;
    for (Vec3& point : road.points) point.y = layout.HeightAt(PlanOf(point));
    // Works in place, so each point already sees its smoothed predecessor. The two ends never
    // move: a road that starts on an earlier one keeps that one's level there.
    for (int pass = 0; pass < SMOOTHING_PASSES; ++pass)
        for (size_t i = 1; i + 1 < road.points.size(); ++i)
            road.points[i].y = (road.points[i - 1].y + road.points[i + 1].y) / 2;
}

void LayRoads(MapLayout& layout, Survey& survey) {
    std::vector<float>& heights = layout.heights.heights;
    for (const Road& road : layout.plan.roads) {
        Course& course = layout.roads.emplace_back(
            CourseThrough(road.corners, ROAD_BEND, road.paved == Paved::Asphalt ? HIGHWAY_WIDTH : TRACK_WIDTH));
        Grade(layout, course);
        std::vector<float> distances(heights.size(), Survey::FAR), levels(heights.size());
        Measure(layout, course, course.width / 2, distances, [&](size_t sample, float y) { levels[sample] = y; });
        for (size_t i = 0; i < heights.size(); ++i) {
            // Measure has set no level here; it is still 0 and would pull the land down.
            if (distances[i] >= Survey::FAR) continue;
            // A later road joins an earlier one at that one's level.
            const float keep =
                std::max(InverseLerp(2, EMBANKMENT_WIDTH, distances[i]), InverseLerp(9, 2, survey.toRoad[i]));
            // Up to 2 m from its edge the new road's level holds, and from 11 m on the old land,
            // but within 2 m of an earlier road nothing moves. toRoad is updated only afterwards,
            // or the road would be taken for an earlier one and leave the land as it was.
            heights[i] = Lerp(levels[i], heights[i], Smooth(keep));
            survey.toRoad[i] = std::min(survey.toRoad[i], distances[i]);
        }
    }
}

/// Roads and the river leave through cuttings.
void RaiseRim(MapLayout& layout, const Survey& survey) {
    const Rect land = layout.Land();
    layout.ForSamples(land, [&](size_t sample, Vec2 point) {
        const Vec2 inside = glm::min(point - land.min, land.max - point);
        const float toEdge = std::min(inside.x, inside.y);
        if (toEdge > RIM_WIDTH * 1.5f) return;
        const float width = RIM_WIDTH * (1.1f + 0.35f * Noise(point / 90.0f, layout.seed + 3));
        const float crags =
            1 + 0.22f * Noise(point / 55.0f, layout.seed + 4) + 0.05f * Noise(point / 11.0f, layout.seed + 5);
        // No rim up to 3 m from a road's edge or 11 m from the river's middle. The range ends at
        // FAR - 8 because a sample with no river near holds FAR, and that less 8 must still give
        // the full rim.
        const float cutting =
            InverseLerp(3, Survey::FAR - 8, std::min(survey.toRoad[sample], survey.toRiver[sample] - 8));
        layout.heights.heights[sample] += layout.plan.rimHeight * crags * Smooth(1 - toEdge / width) * Smooth(cutting);
    });
}

void LevelLots(MapLayout& layout) {
    constexpr float SLOPE_WIDTH = 9;
    std::vector<std::pair<const Lot*, float>> levels;
    // All levels are read before anything is flattened, so none depends on the order of the lots.
    for (const Lot& lot : layout.plan.lots)
        if (lot.blueprint.footing <= Footing::Earth) levels.emplace_back(&lot, layout.HeightAt(lot.at));
    // The slopes first, so that none of them runs under a neighbour.
    for (const float slope : {SLOPE_WIDTH, 0.01f})
        for (const std::pair<const Lot*, float>& level : levels)
            layout.ForSamples(Surround(*level.first, LEVEL_MARGIN + slope), [&](size_t sample, Vec2 point) {
                float& height = layout.heights.heights[sample];
                // Level up to 3 m from the footing, with the old land back at 12 m in the first
                // pass. The second is nearly a step: it restores the floors that a neighbour's
                // slope has bent, and leaves a sample at 5 m alone.
                height = Lerp(level.second, height, Smooth((level.first->DistanceTo(point) - LEVEL_MARGIN) / slope));
            });
}

void DigRiver(MapLayout& layout, const Survey& survey) {
    layout.ForSamples(layout.Land(), [&](size_t sample, Vec2 point) {
        // This also spares maps without a river, as long as FAR is not below RIVER_REACH.
        if (survey.toRiver[sample] >= RIVER_REACH) return;
        const float bed = RIVER_WIDTH / 2 - 2.5f + 1.8f * Noise(point / 17.0f, layout.seed + 6);
        float& height = layout.heights.heights[sample];
        height = Lerp(-RIVER_DEPTH, height, Smooth(InverseLerp(bed, RIVER_REACH, survey.toRiver[sample])));
    });
}

void MeasureClearings(const MapLayout& layout, Survey& survey) {
    const auto clear = [&](const Rect& area, const auto& distanceTo) {
        layout.ForSamples(area, [&](size_t sample, Vec2 point) {
            survey.toClearing[sample] = std::min(survey.toClearing[sample], distanceTo(point));
        });
    };
    const auto clearRound = [&](Vec2 spot) {
        clear(Centered(Vec2{2 * (OPEN_SKY + Survey::FAR)}, spot),
              [&](Vec2 point) { return Distance(point, spot) - OPEN_SKY; });
    };
    const MapPlan& plan = layout.plan;
    for (const Lot& lot : plan.lots)
        clear(Surround(lot, lot.blueprint.clearing + Survey::FAR),
              [&](Vec2 point) { return lot.DistanceTo(point) - lot.blueprint.clearing; });
    for (const Start& start : plan.starts) clearRound(start.at);
    for (const std::vector<Vec2>& spots : {plan.exits, plan.airDrops, plan.hordeSpawns})
        for (const Vec2& spot : spots) clearRound(spot);
}

} // namespace

// Needs a height map that already has its full size. Lots are levelled after the rim, which would
// tilt them, and the river is dug after all else that moves the ground, so that no embankment or
// lot dams it.
Survey ShapeLand(MapLayout& layout) {
    const std::vector<float> far(layout.heights.heights.size(), Survey::FAR);
    Survey survey{far, far, far};
    layout.ForSamples(layout.Land(), [&](size_t sample, Vec2 point) {
        layout.heights.heights[sample] = NaturalHeight(layout, point);
    });
    if (!layout.plan.river.empty()) {
        layout.river = CourseThrough(layout.plan.river, RIVER_BEND, RIVER_WIDTH);
        Measure(layout, layout.river, 0, survey.toRiver, [](size_t, float) {});
    }
    LayRoads(layout, survey);
    RaiseRim(layout, survey);
    LevelLots(layout);
    DigRiver(layout, survey);
    MeasureClearings(layout, survey);
    return survey;
}

} // namespace kelmar::content::maps
