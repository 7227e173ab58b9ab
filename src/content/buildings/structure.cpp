#include "content/buildings/structure.h"

#include "content/nature/environment.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "zone/game/layers.h"

namespace kelmar::content::buildings {
namespace {

constexpr float TRIM_RANGE = 115;
constexpr float INSIDE_RANGE = 48;
constexpr float SHADE_REACH = 0.7f;
constexpr float SHADE_DEPTH = 0.24f;
constexpr float GLOOM = 0.66f;
constexpr float BRIGHTEST_ROOM = 1.08f;
constexpr Color INDOOR_TINT{1, 0.97f, 0.92f};
constexpr auto PATTERN_COUNT = static_cast<size_t>(PATTERNS);

Bounds Between(Vec3 corner, Vec3 opposite) {
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// Metres across and down the face, so that courses stay level on any wall and rows follow any roof.
Vec2 PictureAt(const Vertex& vertex) {
    if (std::abs(vertex.normal.y) > 0.999f) return PlanOf(vertex.position);
    const Vec3 across = glm::normalize(Cross(UP, vertex.normal));
    return {Dot(vertex.position, across), Dot(vertex.position, Cross(across, vertex.normal))};
}

/// Rust on metal, moss on roofs and damp at the foot of walls, in patches that go by the place in the world.
Color Weathered(Color color, Pattern pattern, Vec3 position, Vec3 origin) {
    const Vec3 at = position + origin;
    const float patch = Noise(Vec2{at.x + at.y * 0.35f, at.z - at.y * 0.2f} * 0.45f);
    if (pattern == Pattern::Sheet || pattern == Pattern::Steel)
        return Lerp(color, palette::RUST.Shaded(0.85f), 0.55f * InverseLerp(0.05f, 0.75f, patch));
    if (pattern == Pattern::Tiles) return Lerp(color, palette::MOSS, 0.5f * InverseLerp(0, 0.8f, patch));
    return color.Shaded(1 + 0.11f * patch);
}

} // namespace

void Structure::Draw(const Shape& shape, const Finish& finish, Detail detail) {
    Model& model = models[static_cast<size_t>(detail)];
    const Pattern pattern = finish.pattern == Pattern::Timber ? Pattern::Plain : finish.pattern;
    model.Within(frame, [&] { model.InSubMesh(static_cast<int>(pattern), [&] { model.Add(shape, finish.color); }); });
}

void Structure::Collide(Vec3 corner, Vec3 opposite, const Finish& finish) {
    const Bounds box = Between(corner, opposite);
    SurfaceObject(SurfaceTagOf(finish.pattern)).Add<BoxCollider>(box.Size(), frame.Point(box.Center()), frame.rotation);
}

void Structure::Collide(const Shape& shape, const Finish& finish) {
    obstacles[SurfaceTagOf(finish.pattern)].Add(shape.Placed(frame), finish.color);
}

void Structure::Block(Vec3 corner, Vec3 opposite, const Finish& finish, Detail detail) {
    Draw(BoxBetween(corner, opposite), finish, detail);
    Collide(corner, opposite, finish);
}

void Structure::Solid(const Shape& shape, const Finish& finish, Detail detail) {
    Draw(shape, finish, detail);
    Collide(shape, finish);
}

void Structure::Stain(std::span<const Vec3> core, std::span<const Vec3> rim, Color color) {
    const auto first = static_cast<uint32_t>(stains.vertices.size());
    const auto count = static_cast<uint32_t>(core.size());
    for (uint32_t i = 0; i < count; ++i) {
        stains.vertices.push_back({frame.Point(core[i]), frame.rotation * UP, color});
        stains.vertices.push_back({frame.Point(rim[i]), frame.rotation * UP, color.WithAlpha(0)});
        const uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        stains.indices.insert(stains.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        if (here != first && next != first) stains.indices.insert(stains.indices.end(), {first, here, next});
    }
}

void Structure::CastShade(Vec3 corner, Vec3 opposite) {
    shades.push_back(Between(corner, opposite).Transformed(frame));
}

void Structure::AddDaylight(Vec3 position, float area) {
    daylight.push_back({frame.Point(position), area});
}

void Structure::Within(const Placement& placement, const std::function<void()>& parts) {
    const Placement outer = std::exchange(frame, frame * placement);
    parts();
    frame = outer;
}

void Structure::Within(Vec3 position, float heading, const std::function<void()>& parts) {
    Within({position, Euler(0, heading, 0)}, parts);
}

void Structure::Complete() {
    // Near by, the inside is shown with the trim and the shell; across the village, the trim and the shell with the
    // dark windows; from further, the shell and the dark windows alone. Within each pattern the levels lie in the order
    // given, so that each band is one run of indices; the inside has a mesh of its own, so that the driver keeps a
    // copy of it only for the buildings close by.
    const float nearReach = INSIDE_RANGE + 2 * radius, villageReach = TRIM_RANGE + 2 * radius;
    Show(std::array{Detail::Inside}, std::array{Band{0, nearReach, 0, 0}});
    Show(std::array{Detail::Trim, Detail::Shell, Detail::Distant},
         std::array{Band{0, nearReach, 0, 1}, Band{nearReach, villageReach, 0, 2}, Band{villageReach, INFINITE, 1, 2}});
    if (!stains.vertices.empty())
        object.Add<MeshRenderer>(MakeAsset(std::move(stains)), StainMaterial()).SetVisibleRange(0, TRIM_RANGE + radius);
    for (const auto& [tag, model] : obstacles) SurfaceObject(tag.c_str()).Add<MeshCollider>(MakeAsset(model.Bake()));
}

Object& Structure::SurfaceObject(const char* tag) {
    if (const Ref<Object> existing = object.FindChild(tag)) return *existing;
    return object.AddChild(tag).SetTag(tag).SetLayer(Layers::SHOOTABLE);
}

Mesh Structure::Bake(Detail detail) const {
    const Model& model = models[static_cast<size_t>(detail)];
    // Indoors the light comes from the side, so a ceiling is not much darker than a floor.
    Mesh mesh = model.Bake({.topLight = detail == Detail::Inside ? -0.3f : 0.04f});
    mesh.uvs.resize(mesh.vertices.size());
    std::vector<bool> isDone(mesh.vertices.size());
    if (mesh.subMeshes.empty()) mesh.subMeshes.push_back({0, static_cast<uint32_t>(mesh.indices.size())});
    for (size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh) {
        const SubMesh part = mesh.subMeshes[subMesh];
        const auto pattern = static_cast<Pattern>(subMesh);
        if (pattern == Pattern::Glow || pattern == Pattern::Glass) continue;
        for (const uint32_t index : std::span(mesh.indices).subspan(part.firstIndex, part.indexCount)) {
            if (isDone[index]) continue;
            isDone[index] = true;
            Vertex& vertex = mesh.vertices[index];
            const Color color = Weathered(vertex.color, pattern, vertex.position, object.Position());
            vertex.color = (detail == Detail::Inside ? color * INDOOR_TINT : color).Shaded(LightAt(vertex, detail));
            mesh.uvs[index] = PictureAt(vertex);
        }
    }
    return mesh;
}

/// A building costs a draw call for each pattern and band, not one for each level and pattern.
void Structure::Show(std::span<const Detail> order, std::span<const Band> bands) {
    constexpr size_t MOST_LEVELS = 3;
    constexpr uint32_t UNUSED = UINT32_MAX;
    std::vector<Mesh> levels;
    for (const Detail detail : order)
        levels.push_back(models[static_cast<size_t>(detail)].IsEmpty() ? Mesh{} : Bake(detail));

    // Pattern by pattern, and within each the levels in `order`, so that each band of a pattern is one run of indices,
    // and the vertices that it uses lie together: a software renderer shades every vertex between the first and the
    // last that a call uses.
    Mesh merged;
    std::array<std::array<SubMesh, MOST_LEVELS>, PATTERN_COUNT> runs{};
    for (size_t pattern = 0; pattern < PATTERN_COUNT; ++pattern)
        for (size_t position = 0; position < levels.size(); ++position) {
            const Mesh& level = levels[position];
            runs[pattern][position].firstIndex = static_cast<uint32_t>(merged.indices.size());
            std::vector<uint32_t> newIndex(level.vertices.size(), UNUSED);
            if (pattern < level.subMeshes.size()) {
                const SubMesh part = level.subMeshes[pattern];
                for (const uint32_t index : std::span(level.indices).subspan(part.firstIndex, part.indexCount)) {
                    if (newIndex[index] == UNUSED) {
                        newIndex[index] = static_cast<uint32_t>(merged.vertices.size());
                        merged.vertices.push_back(level.vertices[index]);
                        merged.uvs.push_back(level.uvs[index]);
                    }
                    merged.indices.push_back(newIndex[index]);
                }
            }
            runs[pattern][position].indexCount =
                static_cast<uint32_t>(merged.indices.size()) - runs[pattern][position].firstIndex;
        }
    if (merged.vertices.empty()) return;
    merged.vertices.shrink_to_fit();
    merged.uvs.shrink_to_fit();
    merged.indices.shrink_to_fit();

    const Asset<Mesh> mesh = MakeAsset(std::move(merged));
    Materials materials;
    for (int pattern = 0; pattern < PATTERNS; ++pattern)
        materials.push_back(LoadMaterial(static_cast<Pattern>(pattern)));
    for (const Band& band : bands) {
        std::vector<SubMesh> parts;
        uint32_t shown = 0;
        for (size_t pattern = 0; pattern < PATTERN_COUNT; ++pattern) {
            SubMesh part{runs[pattern][band.first].firstIndex, 0};
            for (size_t position = band.first; position <= band.last; ++position)
                part.indexCount += runs[pattern][position].indexCount;
            parts.push_back(part);
            shown += part.indexCount;
        }
        if (shown > 0)
            object.Add<MeshRenderer>(mesh)
                .SetMaterials(materials)
                .SetParts(std::move(parts))
                .SetVisibleRange(band.from, band.to);
    }
}

float Structure::LightAt(const Vertex& vertex, Detail detail) const {
    // A step out from the face, only the neighbours of the box that it belongs to are still in reach.
    const Vec3 probe = vertex.position + vertex.normal * SHADE_REACH;
    float light = probe.y < 0 ? 1 : Lerp(1 - SHADE_DEPTH, 1.0f, probe.y / SHADE_REACH);
    for (const Bounds& box : shades) {
        const float squared = LengthSquared(probe - glm::clamp(probe, box.min, box.max));
        if (squared < SHADE_REACH * SHADE_REACH) light *= Lerp(1 - SHADE_DEPTH, 1.0f, std::sqrt(squared) / SHADE_REACH);
    }
    light = std::max(light, 1 - 2 * SHADE_DEPTH);
    if (detail != Detail::Inside) return light;

    float level = GLOOM;
    for (const Daylight& opening : daylight) {
        const Vec3 towards = opening.position - vertex.position;
        const float squared = LengthSquared(towards) + 1;
        level += opening.area * Clamp01(Dot(towards, vertex.normal) / std::sqrt(squared)) / squared;
    }
    return light * std::min(level, BRIGHTEST_ROOM);
}

Shape Quilt(const std::array<Vec3, 4>& corners, Vec3 outward, float cell) {
    const int columns = PiecesOf(Distance(corners[0], corners[1]), cell);
    const int rows = PiecesOf(Distance(corners[0], corners[3]), cell);
    Shape quilt;
    for (const float share : Spread(0.0f, 1.0f, rows))
        for (const Vec3& point :
             Spread(Lerp(corners[0], corners[3], share), Lerp(corners[1], corners[2], share), columns))
            quilt.AddPoint(point);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int first = row * (columns + 1) + column;
            quilt.AddFace(std::array{first, first + 1, first + columns + 2, first + columns + 1});
        }
    quilt.creaseAngle = 1;
    return Dot(quilt.AreaOf(quilt.faces.front()), outward) < 0 ? quilt.Inverted() : quilt;
}

Shape Quilt(const Rect& plan, float y, Vec3 outward, float cell) {
    const std::array<Vec2, 4> corners = CornersOf(plan);
    return Quilt({Raised(corners[0], y), Raised(corners[1], y), Raised(corners[2], y), Raised(corners[3], y)}, outward,
                 cell);
}

Shape Patch(const Rect& front, float z) {
    return Polygon({{front.min, z}, {front.max.x, front.min.y, z}, {front.max, z}, {front.min.x, front.max.y, z}});
}

} // namespace kelmar::content::buildings
