/*
 * Places grass as instanced clumps round the camera, worked out anew for each view. The
 * constructor builds two clump meshes, one of many narrow blades and one of fewer, wider ones.
 * `Submit` walks the grid blocks within the detail distance, drops those out of view and passes
 * each cell of the rest to `SubmitClump`. That seeds a generator from the cell alone, so a clump
 * keeps its place, heading and proportions from frame to frame while distance and wind change its
 * height and lean.
 */
#include "platform/render/terrain/grass.h"

#include "platform/core/random.h"

namespace kelmar {
namespace {

/// Metres between clumps at full density.
constexpr float SPACING = 1;
/// Clumps along the side of a block, which is culled as one.
constexpr int BLOCK_CELLS = 4;
constexpr float CLUMP_RADIUS = 0.85f;
constexpr float BLADE_HEIGHT = 0.4f;
constexpr int TUFTS = 9;
constexpr int NEAR_BLADES_PER_TUFT = 5;
constexpr int FAR_BLADES_PER_TUFT = 2;
constexpr float NEAR_DISTANCE = 14;
/// At the end of its range, where clumps overlap on the screen, this share of them is left.
constexpr float FAR_THINNING = 0.3f;
/// Tips are lighter than the ground, which a vertex colour alone cannot be.
constexpr float TIP_BRIGHTNESS = 1.32f;
constexpr Color ROOT_COLOR{0.52f, 0.58f, 0.56f};
constexpr Color TIP_COLOR{1, 0.97f, 0.88f};
constexpr float SWAY = 0.13f;
constexpr double GUST_RADIANS_PER_SECOND = 1.7;

/// The first blades of each tuft are the same in every clump, so that little changes between the two levels.
Mesh MakeClump(int bladesPerTuft, float bladeWidth) {
    Mesh clump;
    for (int tuft = 0; tuft < TUFTS; ++tuft) {
        // A generator for each tuft keeps the two levels in step: one shared by the clump would
        // run apart after the first tuft, where one level draws five blades and the other two.
        RandomGenerator random(tuft + 1);
        constexpr float GOLDEN_ANGLE = 137.5f;
        // The root spreads tufts evenly by area instead of crowding the middle: the first stands
        // 0.2 from it, the last about 0.83.
        const float fromCenter = CLUMP_RADIUS * std::sqrt((static_cast<float>(tuft) + 0.5f) / TUFTS);
        const Vec3 foot = AngleAxis(GOLDEN_ANGLE * static_cast<float>(tuft), UP) * FORWARD * fromCenter;
        const float tuftHeight = BLADE_HEIGHT * random.Range(0.65f, 1.1f);
        for (int blade = 0; blade < bladesPerTuft; ++blade) {
            const Vec3 outward = AngleAxis(GOLDEN_ANGLE * static_cast<float>(blade + tuft * 2), UP) * FORWARD;
            const Vec3 side = AngleAxis(random.Range(40.0f, 140.0f), UP) * outward * (bladeWidth / 2);
            const Vec3 root = foot + outward * random.Range(0.02f, 0.09f) - UP * 0.03f;
            const Vec3 tip = root + (UP * random.Range(0.7f, 1.1f) + outward * random.Range(0.1f, 0.55f)) * tuftHeight;
            const auto first = static_cast<uint32_t>(clump.vertices.size());
            // Their normals are the ground's, so that they are lit like it from every side.
            clump.vertices.insert(clump.vertices.end(), {{root - side, UP, ROOT_COLOR},
                                                         {root + side, UP, ROOT_COLOR},
                                                         {tip, UP, TIP_COLOR.Shaded(random.Range(0.86f, 1.0f))}});
            clump.indices.insert(clump.indices.end(), {first, first + 1, first + 2});
        }
    }
    return clump;
}

} // namespace

TerrainGrass::TerrainGrass(const TerrainData& terrainData, const TerrainGround& terrainGround)
    : data(terrainData),
      ground(terrainGround),
      nearClump(MakeAsset(MakeClump(NEAR_BLADES_PER_TUFT, 0.07f))),
      farClump(MakeAsset(MakeClump(FAR_BLADES_PER_TUFT, 0.14f))),
      material(MakeAsset(Material{.twoSided = true})) {}

void TerrainGrass::Submit(RenderQueue& queue, Vec3 origin, const TerrainDetail& detail, double seconds) const {
    if (data.grass.empty() || detail.detailDensity <= 0 || queue.view.camera.orthographic) return;
    constexpr float BLOCK_SIZE = BLOCK_CELLS * SPACING;
    const Vec3 eye = queue.view.position - origin;
    // Only whole blocks count, so a strip narrower than a block at the far edges stays bare and no
    // clump is placed beyond the height map.
    const float blocks = std::floor(data.heights->Size() / BLOCK_SIZE);
    const glm::ivec2 low(glm::clamp((Vec2{eye.x, eye.z} - detail.detailDistance) / BLOCK_SIZE, 0.0f, blocks));
    // Exclusive. With the eye at 10 and a distance of 20 this is 30 / 4 + 1 = 8.5, cut to 8, so
    // the last block is 7, from 28 to 32 metres.
    const glm::ivec2 end(glm::clamp((Vec2{eye.x, eye.z} + detail.detailDistance) / BLOCK_SIZE + 1.0f, 0.0f, blocks));
    for (int z = low.y; z < end.y; ++z)
        for (int x = low.x; x < end.x; ++x) {
            const Vec2 middle = (Vec2(x, z) + 0.5f) * BLOCK_SIZE;
            const Vec3 center{middle.x, data.heights->HeightAt(middle.x, middle.y), middle.y};
            // The slack of a block covers its corners, which on level ground lie 2.83 metres from
            // the centre of a 4 metre block.
            if (Distance(center, eye) > detail.detailDistance + BLOCK_SIZE ||
                !queue.view.Sees(origin + center, BLOCK_SIZE))
                continue;
            for (int i = 0; i < BLOCK_CELLS * BLOCK_CELLS; ++i)
                SubmitClump(queue, origin, detail, seconds,
                            glm::ivec2{x, z} * BLOCK_CELLS + glm::ivec2{i % BLOCK_CELLS, i / BLOCK_CELLS});
        }
}

void TerrainGrass::SubmitClump(RenderQueue& queue, Vec3 origin, const TerrainDetail& detail, double seconds,
                               glm::ivec2 cell) const {
    const HeightMap& heights = *data.heights;
    // The draws below must keep their order and must not depend on the camera or the detail
    // settings, or clumps would jump as those change.
    RandomGenerator random(static_cast<uint64_t>(cell.x) * 73856093 ^ static_cast<uint64_t>(cell.y) * 19349663 << 20);
    const float rank = random.Value();
    const Vec2 at = (Vec2(cell) + Vec2{random.Value(), random.Value()}) * SPACING;
    const glm::ivec2 sample(glm::round(at / heights.spacing));
    const float thickness =
        static_cast<float>(data.grass[static_cast<size_t>(sample.y) * heights.samples + sample.x]) / 255;
    const float share = thickness * detail.detailDensity;
    // With a thickness of 0.5 and a density of 0.5, about a quarter of the cells keep their clump.
    // A higher density adds clumps without moving those already there.
    if (rank >= share) return;

    // Each clump has its own range, and sinks into the ground towards the end of it.
    const Vec3 foot = origin + Vec3{at.x, heights.HeightAt(at.x, at.y), at.y};
    const float distance = Distance(foot, queue.view.position);
    // Ranks up to 0.3 of the share keep the whole range and the highest gets 0.4 of it. For 80
    // metres, a ratio of 0.65 gives 80 * 0.7 = 56.
    const float range = detail.detailDistance * Lerp(1.0f, 0.4f, InverseLerp(FAR_THINNING, 1, rank / share));
    // Full height up to three quarters of the clump's range, then down to nothing at its end: from
    // 42 to 56 metres in that example.
    const float growth = InverseLerp(range, range * 0.75f, distance);
    if (growth <= 0 || !queue.view.Sees(foot, CLUMP_RADIUS + BLADE_HEIGHT)) return;

    const Vec3 normal = heights.NormalAt(at.x, at.y);
    // Moves a level vector straight up or down into the plane of the ground, leaving its
    // horizontal part alone. For a normal of (0.6, 0.8, 0), (1, 0, 0) becomes (1, -0.75, 0).
    const auto onSlope = [&](Vec3 level) { return level - UP * (Dot(level, normal) / normal.y); };
    const float heading = random.Range(0.0f, 2 * PI);
    const Vec3 xAxis{std::cos(heading), 0, std::sin(heading)};
    // The position shifts the phase, so gusts run across the field instead of bending all clumps
    // together.
    const auto gust = static_cast<float>(std::sin(seconds * GUST_RADIANS_PER_SECOND + at.x * 0.35 + at.y * 0.2));
    const float height = growth * random.Range(0.7f, 1.25f) * Lerp(0.6f, 1.0f, thickness);
    // The gust tilts only the up axis, so tips swing while roots, near height zero, hardly move.
    const Vec3 yAxis = (Lerp(UP, normal, 0.6f) + RIGHT * (gust * SWAY)) * height;
    // The switch lies between 17.5 metres for the lowest rank and 10.5 for the highest, so the
    // clumps do not all change on one visible ring.
    queue.Add({.mesh = distance < NEAR_DISTANCE * (1.25f - rank / share / 2) ? nearClump : farClump,
               .materials = {&material, 1},
               .toWorld = {onSlope(xAxis), yAxis, onSlope(Cross(xAxis, UP)), foot},
               .depth = distance,
               .tint = ground.ColorAt(sample.x, sample.y).Shaded(TIP_BRIGHTNESS)});
}

} // namespace kelmar
