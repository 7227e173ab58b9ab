/*
 * Draws the ground as square chunks, each at a level of detail chosen by its distance and its
 * measured error. The constructor copies the colours, darkens them under trees and lays out the
 * chunks with their bounds. Errors and meshes are worked out when a chunk in view first needs them
 * and are then kept, so a finished mesh goes on showing the heights and colours it was built from.
 * Each level halves the cells along a chunk's side, and skirts round the rims cover the gaps
 * between neighbours of different levels.
 */
#include "platform/render/terrain/ground.h"

namespace kelmar {
namespace {

/// The height of the view in which `TerrainDetail::pixelError` counts.
constexpr float REFERENCE_PIXELS = 4096;
/// Nearer than this the ground is exact, so that feet and loot rest on it.
constexpr float EXACT_DISTANCE = 25;
/// A colour that is wholly wrong across a cell is as bad as a height that is wrong by this share of the cell.
constexpr float COLOR_ERROR_WEIGHT = 0.3f;
constexpr float TREE_SHADE = 0.3f;
constexpr float DEEPEST_TREE_SHADE = 0.6f;
/// As a multiple of the crown's radius.
constexpr float TREE_SHADE_REACH = 1.5f;

/// Between the corners (0, 0), (1, 0), (0, 1) and (1, 1) of a cell, which is split as the height map's are.
Vec4 OnTriangles(const std::array<Vec4, 4>& corners, Vec2 at) {
    // The split runs from (0, 0) to (1, 1). At (0.75, 0.25) the first branch gives a quarter of
    // corner 0, half of corner 1 and a quarter of corner 3.
    return at.x > at.y ? corners[0] + (corners[1] - corners[0]) * at.x + (corners[3] - corners[1]) * at.y
                       : corners[0] + (corners[2] - corners[0]) * at.y + (corners[3] - corners[2]) * at.x;
}

} // namespace

TerrainGround::TerrainGround(const TerrainData& terrainData)
    : data(terrainData), heights(*data.heights), colors(data.colors) {
    // The code below expects a colour for each height sample; a shorter list is filled up with
    // default ones.
    colors.resize(heights.heights.size());
    ShadeUnderTrees();
    const int last = heights.samples - 1;
    for (int z = 0; z < last; z += CHUNK_CELLS)
        for (int x = 0; x < last; x += CHUNK_CELLS) {
            Chunk chunk{x, z};
            // The far rim is included, as neighbouring chunks share its samples and both draw
            // them.
            for (int row = z; row <= std::min(z + CHUNK_CELLS, last); ++row)
                for (int column = x; column <= std::min(x + CHUNK_CELLS, last); ++column)
                    chunk.bounds.Include(Vec3(column, 0, row) * heights.spacing + UP * heights.Sample(column, row));
            // Marks the errors as not yet measured; measured ones are never negative.
            chunk.errors.back() = -1;
            chunks.push_back(chunk);
        }
}

void TerrainGround::Submit(RenderQueue& queue, Vec3 origin, const TerrainDetail& detail) {
    const Viewpoint& view = queue.view;
    for (Chunk& chunk : chunks) {
        const Bounds bounds{chunk.bounds.min + origin, chunk.bounds.max + origin};
        if (!view.Sees(bounds)) continue;
        if (chunk.errors.back() < 0) MeasureErrors(chunk);

        // To the nearest point of the box, so it is 0 for a camera inside it.
        const float distance = Distance(view.position, glm::clamp(view.position, bounds.min, bounds.max));
        // Turns the pixel error into metres at this distance: with an error of 5 and a share of
        // 0.01 it is 5 / 40.96, about 0.12.
        const float tolerated = detail.pixelError / (REFERENCE_PIXELS * view.ShareOfHeight(distance));
        // Errors never fall from one level to the next, so the climb can stop at the first that is
        // too large.
        int level = 0;
        while (distance > EXACT_DISTANCE && level + 1 < LEVELS && chunk.errors[level + 1] <= tolerated) ++level;
        if (!chunk.meshes[level]) chunk.meshes[level] = MakeAsset(MakeMesh(chunk, level));
        queue.Add({.mesh = chunk.meshes[level],
                   .materials = {&data.groundMaterial, 1},
                   .toWorld = AffineRows(Placement{origin}),
                   .depth = distance,
                   .grainReach = distance < detail.baseMapDistance ? detail.baseMapDistance : 0});
    }
}

Color TerrainGround::ColorAt(int x, int z) const {
    const Color paint = PaintAt(x, z);
    // The paint's alpha sets how far the material's colour tints it: not at all at 0, fully at 1.
    // The result is opaque, and grass takes its tint from it.
    return (paint * Lerp(Color{}, MaterialOf({&data.groundMaterial, 1}, 0).color, paint.a)).WithAlpha(1);
}

void TerrainGround::ShadeUnderTrees() {
    std::vector<float> crownRadii;
    for (const TreeKind& kind : data.treeKinds) {
        const Vec3 size = kind.mesh->CalculateBounds().Size();
        crownRadii.push_back(std::max(size.x, size.z) / 2);
    }
    // Gathered apart from the colours, so that overlapping crowns multiply before the limit
    // applies: two full shades give 0.7 * 0.7 = 0.49, which is then held at 0.6.
    std::vector<float> light(colors.size(), 1);
    for (const TerrainTree& tree : data.trees) {
        const Vec2 center = tree.position / heights.spacing;
        // In samples, not metres: a crown of 2 metres at scale 1 and a spacing of 2 reaches 2 *
        // 1.5 / 2 = 1.5 samples.
        const float reach = crownRadii[tree.kind] * tree.scale * TREE_SHADE_REACH / heights.spacing;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(center - reach)), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(center + reach), heights.samples - 1);
        for (int z = low.y; z <= high.y; ++z)
            for (int x = low.x; x <= high.x; ++x)
                light[static_cast<size_t>(z) * heights.samples + x] *=
                    1 - TREE_SHADE * Smooth(1.3f * InverseLerp(reach, 0, Distance(Vec2(x, z), center)));
    }
    for (size_t i = 0; i < colors.size(); ++i)
        if (light[i] < 1) colors[i] = Color(colors[i]).Shaded(std::max(light[i], DEEPEST_TREE_SHADE));
}

Color32 TerrainGround::PaintAt(int x, int z) const {
    // Chunks can run past the map when its side is no whole number of them; the edge colour is
    // repeated there.
    const int last = heights.samples - 1;
    return colors[static_cast<size_t>(std::clamp(z, 0, last)) * heights.samples + std::clamp(x, 0, last)];
}

// Lays the two triangles of each coarse cell over the full samples and keeps the greatest
// difference, with colour in the first three components and height in the fourth.
void TerrainGround::MeasureErrors(Chunk& chunk) const {
    const auto sample = [&](int x, int z) {
        return Vec4(Rgb(PaintAt(chunk.x + x, chunk.z + z)), heights.Sample(chunk.x + x, chunk.z + z));
    };
    for (int level = 1; level < LEVELS; ++level) {
        const int step = 1 << level;
        Vec4 worst{0};
        for (int z = 0; z < CHUNK_CELLS; z += step)
            for (int x = 0; x < CHUNK_CELLS; x += step) {
                const std::array corners{sample(x, z), sample(x + step, z), sample(x, z + step),
                                         sample(x + step, z + step)};
                for (int row = 0; row <= step; ++row)
                    for (int column = 0; column <= step; ++column) {
                        const Vec4 coarse = OnTriangles(corners, Vec2(column, row) / static_cast<float>(step));
                        worst = glm::max(worst, glm::abs(coarse - sample(x + column, z + row)));
                    }
            }
        const float cellSize = static_cast<float>(step) * heights.spacing;
        // Puts colour on the scale of heights: a difference of 0.5 across a 4 metre cell counts as
        // 0.5 * 4 * 0.3 = 0.6 metres.
        const float colorError = std::max({worst.r, worst.g, worst.b}) * cellSize * COLOR_ERROR_WEIGHT;
        // Taking in the level before keeps the errors rising, which `Submit` relies on, and makes
        // the last one the largest, as the skirts need.
        chunk.errors[level] = std::max({chunk.errors[level - 1], worst.w, colorError});
    }
}

// The chunk's errors must be measured first, since the depth of the skirts comes from them.
Mesh TerrainGround::MakeMesh(const Chunk& chunk, int level) const {
    const int step = 1 << level;
    const uint32_t cells = CHUNK_CELLS >> level;
    const uint32_t stride = cells + 1;
    const int last = heights.samples - 1;
    Mesh mesh;
    for (uint32_t row = 0; row <= cells; ++row)
        for (uint32_t column = 0; column <= cells; ++column) {
            // Vertices past the edge of the map fall onto its last sample, so the cells there
            // shrink to nothing and the index layout stays the same for all chunks.
            const int x = std::min(chunk.x + static_cast<int>(column) * step, last);
            const int z = std::min(chunk.z + static_cast<int>(row) * step, last);
            const Vec2 at = Vec2(x, z) * heights.spacing;
            mesh.vertices.push_back({{at.x, heights.Sample(x, z), at.y}, heights.NormalAt(at.x, at.y), PaintAt(x, z)});
            if (row == cells || column == cells) continue;
            const uint32_t corner = row * stride + column;
            const uint32_t opposite = corner + stride + 1;
            mesh.indices.insert(mesh.indices.end(), {corner, corner + stride, opposite, corner, opposite, corner + 1});
        }

    // This chunk's rim may be too high by as much as its neighbour's is too low.
    const float skirtDepth = chunk.errors[level] + chunk.errors.back() + 0.1f;
    // Hangs a strip from the rim, starting at one corner and stepping by `advance`. A negative
    // step works because unsigned addition wraps round.
    const auto addSkirt = [&](uint32_t start, int advance) {
        for (uint32_t i = 0, top = start; i <= cells; ++i, top += advance) {
            // The copy keeps the rim's normal and colour, so the strip blends with the ground
            // above it.
            Vertex below = mesh.vertices[top];
            below.position.y -= skirtDepth;
            const auto bottom = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(below);
            const uint32_t nextTop = top + advance;
            if (i < cells) mesh.indices.insert(mesh.indices.end(), {top, nextTop, bottom + 1, top, bottom + 1, bottom});
        }
    };
    // The four walks follow the rim in one direction, so all strips face the same way, outwards or
    // inwards. With 4 cells they start at vertices 0, 4, 24 and 20.
    addSkirt(0, 1);
    addSkirt(cells, static_cast<int>(stride));
    addSkirt(stride * stride - 1, -1);
    addSkirt(cells * stride, -static_cast<int>(stride));
    return mesh;
}

} // namespace kelmar
