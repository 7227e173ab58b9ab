/*
 * Decides what grows on a map and appends the trees and boulders to its layout. `PlantWoods` first
 * rates how wooded each sample of the land is, then sows a loose grid by that rating, and ends
 * with the river's banks and the avenues. The random choices come from one generator seeded by the
 * map, so an added, dropped or moved draw changes everything planted after it. The noise patterns
 * take seeds of their own, from the map's seed plus 10 to plus 14.
 */
#include "content/maps/survey.h"
#include "content/nature/trees.h"
#include "platform/core/random.h"

namespace kelmar::content::maps {
namespace {

constexpr float TREE_SPACING = 6;
/// The upward part of the normal of ground that is too steep for roots.
constexpr float CLIFF = 0.66f;
constexpr float ROAD_VERGE = 2.5f;

// The strongest disc counts, so overlapping discs do not add up, and no discs give 0. The rim is a
// ramp centred on the radius: for a radius of 90 the share is 1 up to 72.5, 0.5 at 90 and 0 from
// 107.5.
float Inside(const std::vector<Disc>& discs, Vec2 point) {
    constexpr float EDGE_WIDTH = 35;
    float share = 0;
    for (const Disc& disc : discs)
        share = std::max(share, Clamp01((disc.radius - Distance(point, disc.center)) / EDGE_WIDTH + 0.5f));
    return share;
}

class Forester {
public:
    Forester(MapLayout& target, const Survey& measured) : layout(target), survey(measured), random(target.seed) {}

    float WoodlandAt(size_t sample, Vec2 point) const {
        const float onHeights = InverseLerp(18, 45, layout.heights.heights[sample]);
        // In the middle of both a wood and a glade the two terms come to -0.2, so the glade
        // prevails unless noise and height make up for it.
        const float growth = Noise(point / 120.0f, layout.seed + 10) + 0.3f * Noise(point / 33.0f, layout.seed + 11) +
                             0.35f * onHeights + 0.9f * Inside(layout.plan.woods, point) -
                             1.1f * Inside(layout.plan.glades, point);
        // The factors are multiplied, so one zero is enough to keep a sample bare. The distances
        // used here stay below `Survey::FAR`, where the survey stops telling them apart; a limit
        // above 26 would never be reached.
        return InverseLerp(-0.02f, 0.25f, growth) * InverseLerp(0, 12, survey.toClearing[sample]) *
               InverseLerp(ROAD_VERGE, 7, survey.toRoad[sample]) *
               InverseLerp(RIVER_REACH - 2, 22, survey.toRiver[sample]);
    }

    /// Whatever belongs at one of the points of a loose grid.
    void Sow(Vec2 point, float woodland) {
        const size_t sample = layout.SampleAt(point);
        if (survey.toClearing[sample] < 0 || survey.toRoad[sample] < ROAD_VERGE ||
            survey.toRiver[sample] < RIVER_REACH - 2)
            return;
        const float level = layout.NormalAt(point).y;
        // A normal of 0.8 is a slope of about 37 degrees. Steep ground that draws no crag goes on
        // to the next test, which rejects it beyond about 49 degrees.
        if (level < 0.8f && survey.toRoad[sample] > 9 && survey.toClearing[sample] > 6 && random.Chance(0.09f))
            return Strew(Prop::Crag, point);
        if (level < CLIFF) return;
        // The first success ends the sowing, so later chances apply to what is left. With a
        // woodland of 1, a forest tree takes 72 % of the points, undergrowth 30 % of the other 28
        // %, about 8 %, and litter 12 % of the rest.
        if (random.Chance(woodland * 0.72f)) return Plant(ForestTree(point), point);
        if (woodland > 0 && random.Chance(0.3f)) return Plant(random.Chance(0.65f) ? Tree::Bush : Tree::Sapling, point);
        if (woodland > 0.6f && random.Chance(0.12f)) return Strew(random.Pick(FOREST_LITTER), point);
        if (survey.toRiver[sample] < 20 && random.Chance(0.25f)) return Plant(random.Pick(RIVERSIDE), point);
        // Scrub gathers in patches, and along the roads.
        const bool isScrubby = survey.toRoad[sample] < 7 || Noise(point / 28.0f, layout.seed + 13) > 0.35f;
        if (random.Chance(isScrubby ? 0.2f : 0.015f)) return Plant(Tree::Bush, point);
        if (random.Chance(0.018f)) return Plant(random.Pick(LONE_TREES), point, 1.15f);
        if (random.Chance(0.008f)) Strew(Prop::Boulder, point);
    }

    void LineRiver() {
        const std::vector<Vec3>& points = layout.river.points;
        // Starts at the second point, so a river without points is skipped. A rejected attempt is
        // not repeated, which leaves the banks thinner where few spots qualify.
        for (size_t i = 1; i < points.size(); ++i)
            for (int attempt = 0; attempt < 14; ++attempt) {
                const Vec2 point = PlanOf(points[i]) + random.InsideUnitCircle() * RIVER_REACH;
                const float height = layout.HeightAt(point);
                // Keeps to the strip around height 0, where the bank meets the bed, and off the
                // roads.
                if (height < -0.4f || height > 0.5f || survey.toRoad[layout.SampleAt(point)] < ROAD_VERGE) continue;
                if (Noise(point / 19.0f, layout.seed + 14) > -0.1f)
                    Plant(Tree::Reeds, point);
                else if (random.Chance(0.5f))
                    Strew(random.Chance(0.15f) ? Prop::Boulder : Prop::Stone, point);
            }
    }

    void LineAvenues() {
        constexpr size_t POINTS_APART = 3;
        for (const Course& road : layout.roads)
            for (size_t i = 1; i < road.points.size(); i += POINTS_APART) {
                // Needs the previous point for the road's direction, which is why the loop starts
                // at 1.
                const Vec3 aside = Normalized(Cross(UP, road.points[i] - road.points[i - 1])) * (road.width / 2 + 3.6f);
                for (const Vec2& point : {PlanOf(road.points[i] + aside), PlanOf(road.points[i] - aside)}) {
                    const size_t sample = layout.SampleAt(point);
                    // Above 0.5 means within the disc's radius. The place is 3.6 from its own
                    // road's edge, so the limit of 2 rejects places that come too near another
                    // road.
                    if (Inside(layout.plan.avenues, point) > 0.5f && survey.toClearing[sample] > 0 &&
                        survey.toRoad[sample] > 2)
                        Plant(Tree::Poplar, point);
                }
            }
    }

    // Moves a point by up to 2.52 metres each way, less than the margin of `TREE_SPACING` that
    // `PlantWoods` leaves around the grid, so points stay on the land.
    Vec2 Jitter() { return Vec2{random.Range(-0.42f, 0.42f), random.Range(-0.42f, 0.42f)} * TREE_SPACING; }

private:
    static constexpr Prop FOREST_LITTER[]{Prop::Stump, Prop::Stump, Prop::FallenTrunk, Prop::Boulder};
    static constexpr Tree RIVERSIDE[]{Tree::Birch, Tree::Poplar, Tree::Bush, Tree::Bush};
    static constexpr Tree LONE_TREES[]{Tree::Oak, Tree::Oak, Tree::Birch, Tree::Birch, Tree::Pine, Tree::DeadTree};

    /// Needles on the heights and leaves in the lowland, in stands of one kind.
    Tree ForestTree(Vec2 point) {
        // The random part blurs the borders between stands. With noise and chance at 0, a height
        // of 30 gives 0.55 and a spruce, 20 gives 0.36 and a pine, and 0 gives a birch.
        const float stand =
            Noise(point / 70.0f, layout.seed + 12) + random.Range(-0.3f, 0.3f) + layout.HeightAt(point) / 55;
        if (random.Chance(0.02f)) return Tree::DeadTree;
        return stand > 0.5f ? Tree::Spruce : stand > 0.25f ? Tree::Pine : stand > -0.05f ? Tree::Birch : Tree::Oak;
    }

    void Plant(Tree kind, Vec2 point, float scale = 1) {
        layout.trees.push_back(
            {point, static_cast<int>(kind), scale * random.Range(0.8f, 1.3f), random.Range(0.0f, 360.0f)});
    }

    void Strew(Prop prop, Vec2 point) { layout.boulders.push_back({prop, point, random.Range(0.0f, 360.0f)}); }

    MapLayout& layout;
    const Survey& survey;
    RandomGenerator random;
};

} // namespace

std::vector<float> PlantWoods(MapLayout& layout, const Survey& survey) {
    Forester forester(layout, survey);
    // Samples outside the land are not visited below and stay at 0.
    std::vector<float> woodland(layout.heights.heights.size());
    layout.ForSamples(layout.Land(),
                      [&](size_t sample, Vec2 point) { woodland[sample] = forester.WoodlandAt(sample, point); });
    const Rect land = buildings::Grown(layout.Land(), -TREE_SPACING);
    const std::vector<float> lines =
        buildings::Spread(land.min.x, land.max.x, buildings::PiecesOf(land.Size().x, TREE_SPACING));
    // The same lines, taken from the x axis, serve both directions, which relies on the land being
    // square and having the same limits on both axes.
    for (const float z : lines)
        for (const float x : lines) {
            const Vec2 point = Vec2{x, z} + forester.Jitter();
            forester.Sow(point, woodland[layout.SampleAt(point)]);
        }
    forester.LineRiver();
    forester.LineAvenues();
    return woodland;
}

} // namespace kelmar::content::maps
