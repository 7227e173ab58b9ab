/*
 * Works out the camp's ground: height, colour, grass and trees, as functions of a point in plan.
 * MakeTerrain plants the woods and then fills the samples row by row. Two measures drive the rest:
 * BeyondFence keeps the inside level and the woods out, and Wear lays the bare paths and keeps
 * scattered trees off them. The random seed is fixed, so the result is the same each time.
 */
#include "content/maps/shelter_layout.h"

#include "content/kit/palette.h"
#include "content/nature/environment.h"
#include "content/nature/trees.h"
#include "platform/core/parallel.h"

namespace kelmar::content::camp {
namespace {

using namespace palette;

constexpr int TREE_ATTEMPTS = 5200;
constexpr int UNDERGROWTH_ATTEMPTS = 900;

// Equal ends make a disc, as round the fire.
struct Trail {
    Vec2 from, to;
    float halfWidth;
};

constexpr std::array<Trail, 11> TRAILS{{{{-14, -70}, {2, -34}, 2},
                                        {{2, -34}, {0, -15}, 2},
                                        {{0, -15}, {0.5f, -5}, 1.2f},
                                        {{0.5f, -5}, FIRE.at, 1},
                                        {FIRE.at, FIRE.at, 3},
                                        {FIRE.at, {-5.2f, 6}, 0.9f},
                                        {FIRE.at, WORKSHOP.at, 0.8f},
                                        {{0, -3}, {4.2f, -0.6f}, 1.1f},
                                        {{0.5f, -9}, {10.5f, -7}, 0.8f},
                                        {{-1, 1}, {1, 7}, 0.6f},
                                        {{1, 7}, {5, 12.5f}, 0.6f}}};

float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Equal ends are caught first, as the division would be 0 / 0.
    return Distance(point, from == to ? from : Lerp(from, to, Dot(point - from, along) / Dot(along, along)));
}

/// Level in the camp, then rising to wooded hills that close the view.
float HeightAt(Vec2 point) {
    // Hills begin 4 m outside the fence and bumps 1.5 m; inside, both must be 0, since the
    // buildings take the ground as level.
    const float beyond = BeyondFence(point);
    const float hills = Smooth((beyond - 4) / 100) * (27 + 17 * Noise(point / 60.0f, 3));
    return hills + Smooth((beyond - 1.5f) / 12) * 0.9f * Noise(point / 9.0f, 1);
}

float ToNearestFloor(Vec2 point) {
    float nearest = INFINITE;
    for (const Site& site : {HUT, WORKSHOP, TENT, GARDEN}) nearest = std::min(nearest, site.DistanceTo(point));
    return nearest;
}

Color GroundColor(Vec2 point) {
    const Color meadow = Lerp(GRASS.Shaded(1.06f), DRY_GRASS, 0.2f + 0.5f * Noise(point / 7.0f, 2));
    const Color green = Lerp(meadow, MOSS, InverseLerp(0, 9, BeyondFence(point)));
    // Alpha 0 marks bare earth: MakeTerrain grows grass just where the blended alpha stays above
    // 0.9, so a wear of about 0.1 already stops it.
    const Color earth = Lerp(SOIL, SAND, 0.5f + 0.18f * Noise(point / 2.0f, 4)).WithAlpha(0);
    const float shade = Lerp(0.7f, 1.0f, InverseLerp(-0.4f, 1.6f, ToNearestFloor(point)));
    return Lerp(green, earth, Wear(point)).Shaded(shade);
}

std::vector<TerrainTree> PlantWoods() {
    RandomGenerator random(11);
    std::vector<TerrainTree> trees;
    const auto plant = [&](Vec2 at, Tree kind, float scale) {
        // Positions count from the terrain's corner, so (-14, 12) is stored as (114, 140). A call
        // also draws a turn, so a tree added here shifts the later ones.
        trees.push_back({at + TERRAIN_REACH, static_cast<int>(kind), scale, random.Range(0.0f, 360.0f)});
    };
    plant({-14, 12}, Tree::Birch, 1.1f);
    plant({-0.5f, 15.5f}, Tree::Birch, 0.85f);
    plant({13.5f, 2.5f}, Tree::Oak, 0.95f);
    plant({-8, -13}, Tree::Apple, 1);
    for (const Vec2& at : {Vec2{-16.5f, 5.5f}, Vec2{9.5f, 17}, Vec2{17.5f, 4}, Vec2{-15.5f, -4.5f}, Vec2{-1.8f, 13}})
        plant(at, Tree::Bush, 0.8f);

    constexpr std::array CONIFERS{Tree::Spruce, Tree::Spruce, Tree::Spruce, Tree::Pine};
    constexpr std::array BROADLEAVES{Tree::Birch, Tree::Birch, Tree::Oak};
    for (int i = 0; i < TREE_ATTEMPTS; ++i) {
        const Vec2 at = Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * (TERRAIN_REACH - 1);
        const float beyond = BeyondFence(at);
        // Chance comes last and draws only when the other tests pass, so a change to the fence or
        // trails reshuffles the woods.
        if (beyond < 3.5f || Wear(at) > 0 || !random.Chance(Lerp(0.75f, 0.4f, beyond / 60))) continue;
        const bool broadleaved = Noise(at / 22.0f, 5) + random.Range(-0.4f, 0.4f) > Lerp(0.1f, 0.5f, beyond / 40);
        plant(at, broadleaved ? random.Pick(BROADLEAVES) : random.Pick(CONIFERS), random.Range(0.8f, 1.35f));
    }
    for (int i = 0; i < UNDERGROWTH_ATTEMPTS; ++i) {
        const Vec2 at = random.InsideUnitCircle() * 48.0f;
        if (BeyondFence(at) > 1.8f && BeyondFence(at) < 11 && Wear(at) == 0 && random.Chance(0.5f))
            plant(at, random.Chance(0.7f) ? Tree::Bush : Tree::Sapling, random.Range(0.7f, 1.3f));
    }
    return trees;
}

} // namespace

float Site::DistanceTo(Vec2 point) const {
    const Vec3 local = Placed().InversePoint({point.x, 0, point.y});
    // Outside, the result is the length of the overhang; inside, minus the way to the nearest
    // side. For a size of 4 by 2, local (5, 5) overhangs by (3, 4) and gives 5, while (0.5, 0)
    // gives -1.
    const Vec2 outside = glm::abs(Vec2{local.x, local.z}) - size * 0.5f;
    return Length(glm::max(outside, Vec2{0})) + std::min(std::max(outside.x, outside.y), 0.0f);
}

float BeyondFence(Vec2 point) {
    float nearest = INFINITE;
    bool inside = false;
    // Starting at the last corner closes the ring across the gate.
    Vec2 from = FENCE.back();
    for (const Vec2& to : FENCE) {
        nearest = std::min(nearest, DistanceToLine(point, from, to));
        // Level edges fail this test and never reach the division. An odd number of crossings to
        // the right means inside: from (0, 0) just the edge from (20, 1) to (31, -1) is crossed,
        // at x = 25.5.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        if (spans && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

float Wear(Vec2 point) {
    float beyondEdge = std::min({WORKSHOP.DistanceTo(point), GARDEN.DistanceTo(point), RANGE.DistanceTo(point) + 0.9f});
    for (const Trail& trail : TRAILS)
        beyondEdge = std::min(beyondEdge, DistanceToLine(point, trail.from, trail.to) - trail.halfWidth);
    // 1 from 0.3 m inside the edge, 0 from 0.8 m outside; the noise frays the line.
    return InverseLerp(0.8f, -0.3f, beyondEdge + 0.4f * Noise(point / 1.7f, 6));
}

TerrainData MakeTerrain() {
    // 257 samples, 1 m apart, with the camp's middle at sample 128 on both axes.
    HeightMap heights(static_cast<int>(TERRAIN_REACH) * 2 + 1, 1);
    TerrainData data{.groundMaterial = MeadowMaterial(), .treeKinds = LoadTreeKinds(), .trees = PlantWoods()};
    data.colors.resize(heights.heights.size());
    data.grass.resize(heights.heights.size());
    // Rows can run side by side since the arrays have their size already and a row writes only its
    // own samples.
    InParallel(heights.samples, [&](size_t row) {
        const int z = static_cast<int>(row);
        for (int x = 0; x < heights.samples; ++x) {
            const Vec2 point = Vec2(x, z) - TERRAIN_REACH;
            const size_t sample = static_cast<size_t>(z) * heights.samples + x;
            heights.Sample(x, z) = HeightAt(point);
            const Color color = GroundColor(point);
            data.colors[sample] = color;
            data.grass[sample] = color.a > 0.9f && ToNearestFloor(point) > 1.2f ? 255 : 0;
        }
    });
    data.heights = MakeAsset(std::move(heights));
    return data;
}

} // namespace kelmar::content::camp
