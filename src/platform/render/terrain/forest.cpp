#include "platform/render/terrain/forest.h"

#include <map>

#include "platform/render/renderer.h"

namespace kelmar {
namespace {

constexpr float GROVE_SIZE = 40;
constexpr int TILE_PIXELS = 256;
constexpr int TILE_MARGIN = 8;
constexpr int TILES_PER_ROW = 4;
/// So that no trunk stands on air on a slope.
constexpr float SINKING = 0.15f;
/// Photographs are taken brighter than any day, since a vertex colour can only darken them.
constexpr float PHOTO_EXPOSURE = 1.7f;
/// A little upwards, as trees are mostly seen, so that the dark undersides of their crowns show.
constexpr Vec3 PHOTO_DIRECTION{0, 0.12f, 1};
/// How narrow a mesh or a billboard is while the other hides it.
constexpr float HIDDEN_WIDTH = 0.45f;
/// How far a billboard leans back for a camera above it, so as not to be seen edge on.
constexpr float LEAN = 0.7f;

/// Light from above only: the sun's side is added to each billboard as it is drawn.
Atmosphere PhotoAtmosphere() {
    return {Color{}.Shaded(PHOTO_EXPOSURE), MakeAsset(Sky{.sunColor = {0, 0, 0, 0}})};
}

} // namespace

TerrainForest::TerrainForest(const TerrainData& terrainData) : data(terrainData) {
    for (const TreeKind& source : data.treeKinds) {
        const Bounds bounds = source.mesh->CalculateBounds();
        Kind& kind = kinds.emplace_back(Kind{.bottom = bounds.min.y, .top = bounds.max.y});
        for (const Vertex& vertex : source.mesh->vertices)
            kind.radius = std::max(kind.radius, Length(Horizontal(vertex.position)));
    }

    std::map<std::pair<int, int>, Grove> byCell;
    for (const TerrainTree& tree : data.trees) {
        const Kind& kind = kinds[tree.kind];
        const Vec2 at = tree.position;
        const Vec3 foot{at.x, data.heights->HeightAt(at.x, at.y) - SINKING, at.y};
        Grove& grove = byCell[{static_cast<int>(at.x / GROVE_SIZE), static_cast<int>(at.y / GROVE_SIZE)}];
        grove.trees.push_back({&tree, foot});
        grove.bounds.Include(foot + Vec3{-kind.radius, kind.bottom, -kind.radius} * tree.scale);
        grove.bounds.Include(foot + Vec3{kind.radius, kind.top, kind.radius} * tree.scale);
    }
    for (auto& entry : byCell) groves.push_back(std::move(entry.second));
}

void TerrainForest::Submit(RenderQueue& queue, Vec3 origin, const TerrainDetail& detail) {
    const Viewpoint& view = queue.view;
    FindTreesInView(view, origin, view.camera.orthographic ? INFINITE : detail.treeDistance);
    if (inView.empty()) return;
    if (!atlas) TakePhotographs(queue.renderer);

    float fadeStart = detail.treeBillboardDistance;
    if (const auto limit = static_cast<size_t>(std::max(detail.maxFullDetailTrees, 0)); limit < inView.size())
        fadeStart = std::min(fadeStart, inView[limit].distance);
    const float fadeEnd = fadeStart + std::max(detail.treeCrossFadeLength, 0.01f);

    queue.BeginSprites({.picture = &atlas, .blend = Blend::CutOut}, fadeStart);
    for (const Sighting& sighting : inView) {
        const TerrainTree& tree = *sighting.tree->source;
        const Vec3 foot = origin + sighting.tree->foot;
        // First the billboard grows out of the tree, then the tree shrinks into it: no pixel is ever half there.
        const float fade = view.camera.orthographic ? 0 : InverseLerp(fadeStart, fadeEnd, sighting.distance);
        if (fade > 0) AddBillboard(queue, tree, foot, Lerp(HIDDEN_WIDTH, 1.0f, fade * 2));
        if (fade == 1) continue;
        const float width = Lerp(HIDDEN_WIDTH, 1.0f, 2 - fade * 2);
        const TreeKind& kind = data.treeKinds[tree.kind];
        const Placement placement{foot, AngleAxis(tree.heading, UP), Vec3{width, 1, width} * tree.scale};
        queue.Add({kind.mesh, kind.materials, AffineRows(placement), sighting.distance});
    }
}

void TerrainForest::TakePhotographs(Renderer& renderer) {
    const int count = static_cast<int>(kinds.size());
    Picture sheet(TILE_PIXELS * TILES_PER_ROW, TILE_PIXELS * ((count + TILES_PER_ROW - 1) / TILES_PER_ROW));
    for (int index = 0; index < count; ++index) {
        Kind& kind = kinds[index];
        const Vec2 metres{kind.radius * 2, kind.top - kind.bottom};
        const glm::ivec2 pixels(
            glm::ceil(metres / std::max(metres.x, metres.y) * static_cast<float>(TILE_PIXELS - 2 * TILE_MARGIN)));
        const Bounds subject{{-kind.radius, kind.bottom, -kind.radius}, {kind.radius, kind.top, kind.radius}};
        PhotoSetup setup = FrameSubject(subject, PHOTO_DIRECTION, {pixels.x, pixels.y});
        setup.camera.orthographicSize = metres.y / 2;
        setup.camera.ownAtmosphere = PhotoAtmosphere();
        const PlacedMesh model{data.treeKinds[index].mesh, data.treeKinds[index].materials};

        const glm::ivec2 corner = glm::ivec2{index % TILES_PER_ROW, index / TILES_PER_ROW} * TILE_PIXELS + TILE_MARGIN;
        sheet.Draw(renderer.Photograph(setup, {&model, 1}), corner.x, corner.y);
        const Vec2 sheetSize(sheet.width, sheet.height);
        kind.uv = {Vec2(corner.x, corner.y + pixels.y) / sheetSize, Vec2(corner.x + pixels.x, corner.y) / sheetSize};
    }
    atlas = MakeAsset(std::move(sheet));
}

void TerrainForest::FindTreesInView(const Viewpoint& view, Vec3 origin, float range) {
    inView.clear();
    for (const Grove& grove : groves) {
        if (!view.Sees(Bounds{grove.bounds.min + origin, grove.bounds.max + origin})) continue;
        for (const Tree& tree : grove.trees) {
            const Kind& kind = kinds[tree.source->kind];
            const Vec3 foot = origin + tree.foot;
            const float halfHeight = kind.top * tree.source->scale / 2;
            // By depth, as the fog is, so that trees do not end in the clear at the sides of the view.
            if (view.DepthOf(foot) <= range &&
                view.Sees(foot + UP * halfHeight, std::hypot(halfHeight, kind.radius * tree.source->scale)))
                inView.push_back({&tree, view.DetailDistance(foot)});
        }
    }
    std::sort(inView.begin(), inView.end(),
              [](const Sighting& a, const Sighting& b) { return a.distance < b.distance; });
}

void TerrainForest::AddBillboard(RenderQueue& queue, const TerrainTree& tree, Vec3 foot, float width) const {
    const Kind& kind = kinds[tree.kind];
    const Vec3 sight = Normalized(foot - queue.view.position);
    const Vec3 right = Normalized(Cross(UP, sight));
    const Vec3 up = Normalized(UP - sight * (std::min(sight.y, 0.0f) * LEAN));

    static const Lighting PHOTO_LIGHTING(PhotoAtmosphere(), nullptr);
    const Shader shader = MaterialOf(data.treeKinds[tree.kind].materials, 0).shader;
    const auto shadeOf = [&](float side) -> Color32 {
        const Vec3 normal = Normalized(right * side - Horizontal(sight) + UP * 0.5f);
        const Vec3 light = queue.lighting.On(normal, shader) / PHOTO_LIGHTING.On(normal, shader);
        return Color{light.r, light.g, light.b};
    };
    // Every other tree shows its mirror image.
    Rect uv = kind.uv;
    if (std::sin(Radians(tree.heading)) < 0) std::swap(uv.min.x, uv.max.x);
    queue.AddQuad(foot + up * ((kind.bottom + kind.top) / 2 * tree.scale), right * (kind.radius * tree.scale * width),
                  up * ((kind.top - kind.bottom) / 2 * tree.scale), shadeOf(-1.2f), shadeOf(1.2f), uv);
}

} // namespace kelmar
