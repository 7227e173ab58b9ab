/*
 * Lays strips of mesh along the map's courses. AddRoads cuts a road where it meets the river,
 * wraps what stays dry in a Ribbon and hands that to AddHighway or AddTrack; AddRiver wraps the
 * whole river at height 0. ForPieces then splits the course, and Weave fills a piece's mesh with
 * one row of vertices per step and one vertex per Thread. AddRiver loads its material by the path
 * that AddWaterMaterial registers.
 */
#include "content/maps/ribbons.h"

#include "platform/core/door.h"
#include "platform/core/picture.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/stock_pictures.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/world/water_zone.h"

namespace kelmar::content::maps {
namespace {

using buildings::Pattern;

constexpr char WATER_MATERIAL[] = "Materials/Water";
/// A ribbon comes in pieces of this many steps, each of which is culled by itself.
constexpr size_t PIECE_STEPS = 16;
constexpr float ROAD_LIFT = 0.05f;
constexpr float MARKING_RANGE = 150;

/// A line that runs the length of a ribbon.
struct Thread {
    /// Metres to the right of the middle.
    float offset;
    // Blends into the next thread's across the strip, so an outer thread with alpha 0 fades the
    // edge out.
    Color color;
    float lift = ROAD_LIFT;
};

class Ribbon {
public:
    // Keeps a reference, so the course must outlive the ribbon; in AddRoads the vector of
    // stretches lasts as long as the loop.
    Ribbon(const Course& followed, std::function<float(Vec2)> height) : course(followed), heightAt(std::move(height)) {}

    /// Appends the stretch between two points of the course to a mesh that will stand at `origin`.
    void Weave(Mesh& mesh, Vec3 origin, size_t from, size_t to, std::span<const Thread> threads) const {
        // Threads must run from left to right, as their order decides which way the triangles
        // face.
        const auto width = static_cast<uint32_t>(threads.size());
        // Starts with the length before `from`, so the texture runs on across pieces: with points
        // 2 m apart, a piece from step 16 starts at 32.
        float along = 0;
        for (size_t i = 1; i <= from; ++i) along += Distance(course.points[i - 1], course.points[i]);
        for (size_t i = from; i <= to; ++i) {
            if (i > from) along += Distance(course.points[i - 1], course.points[i]);
            const auto row = static_cast<uint32_t>(mesh.vertices.size());
            for (const Thread& thread : threads) {
                const Vec2 point = PlanOf(course.points[i] + RightAt(i) * thread.offset);
                mesh.vertices.push_back({Raised(point, heightAt(point) + thread.lift) - origin, UP,
                                         thread.color.Shaded(1 + 0.12f * Noise(point / 7.0f))});
                mesh.uvs.emplace_back(thread.offset, along);
            }
            // A call's first row has nothing behind it, so separate dashes in one mesh stay apart.
            // With two threads and row 2, the quad is the triangles 0, 2, 3 and 0, 3, 1.
            for (uint32_t k = row; i > from && k + 1 < row + width; ++k)
                mesh.indices.insert(mesh.indices.end(), {k - width, k, k + 1, k - width, k + 1, k - width + 1});
        }
    }

    /// Calls `make(object, from, to)` for each piece, with a new object at its middle.
    template <class Make>
    void ForPieces(Object& root, const char* name, Make make) const {
        // Neighbours share their end point, which leaves no gap: 40 points give 0 to 16, 16 to 32
        // and 32 to 39. Fewer than two points give no piece.
        for (size_t from = 0; from + 1 < course.points.size(); from += PIECE_STEPS) {
            const size_t to = std::min(from + PIECE_STEPS, course.points.size() - 1);
            make(root.AddChild(name, {course.points[(from + to) / 2]}), from, to);
        }
    }

private:
    Vec3 RightAt(size_t i) const {
        // Runs from the point before to the point after; at an end the point itself stands in for
        // the missing one. The max precedes the subtraction because i is unsigned and 0 - 1 would
        // wrap.
        const Vec3 ahead =
            course.points[std::min(i + 1, course.points.size() - 1)] - course.points[std::max<size_t>(i, 1) - 1];
        return Normalized(Cross(UP, ahead));
    }

    const Course& course;
    std::function<float(Vec2)> heightAt;
};

void AddHighway(Object& root, const Ribbon& ribbon, float width, float lift) {
    constexpr Color WORN = palette::ASPHALT.Shaded(1.45f), DUSTY = Lerp(WORN, palette::SAND, 0.25f);
    constexpr Color PAINT = palette::LINEN.WithAlpha(0.6f);
    const float half = width / 2;
    // The outermost threads dip 0.05 below the ground, which closes the gap under the raised edge.
    const Thread surface[]{{-half - 0.3f, DUSTY, -0.05f},         {-half, DUSTY, lift},
                           {-half / 2, WORN.Shaded(0.93f), lift}, {0, WORN, lift},
                           {half / 2, WORN.Shaded(0.93f), lift},  {half, DUSTY, lift},
                           {half + 0.3f, DUSTY, -0.05f}};
    // On a road lifted to 0.03 the paint lies at 0.04, still under the first road's surface at
    // 0.05.
    const Thread dash[]{{-0.08f, PAINT, lift + 0.01f}, {0.08f, PAINT, lift + 0.01f}};
    ribbon.ForPieces(root, "Road", [&](Object& piece, size_t from, size_t to) {
        Mesh asphalt, markings;
        ribbon.Weave(asphalt, piece.Position(), from, to, surface);
        // Paints one step and skips the next. PIECE_STEPS must stay even, or the rhythm would
        // break where pieces meet.
        for (size_t i = from; i < to; i += 2) ribbon.Weave(markings, piece.Position(), i, i + 1, dash);
        const Asset<Mesh> mesh = MakeAsset(std::move(asphalt));
        piece.SetTag(Tags::CONCRETE).SetLayer(Layers::SHOOTABLE).Add<MeshCollider>(mesh);
        piece.Add<MeshRenderer>(mesh, LoadMaterial(Pattern::Asphalt));
        piece.Add<MeshRenderer>(MakeAsset(std::move(markings)), buildings::StainMaterial())
            .SetVisibleRange(0, MARKING_RANGE);
    });
}

void AddTrack(Object& root, const Ribbon& ribbon) {
    constexpr Color RUT = Lerp(palette::SOIL, palette::SAND, 0.62f).WithAlpha(0.8f), VERGE = palette::SOIL.WithAlpha(0);
    constexpr Thread THREADS[]{{-1.7f, VERGE}, {-1.1f, RUT}, {-0.6f, RUT}, {0, palette::MOSS.WithAlpha(0.7f)},
                               {0.6f, RUT},    {1.1f, RUT},  {1.7f, VERGE}};
    ribbon.ForPieces(root, "Track", [&](Object& piece, size_t from, size_t to) {
        Mesh ruts;
        ribbon.Weave(ruts, piece.Position(), from, to, THREADS);
        piece.Add<MeshRenderer>(MakeAsset(std::move(ruts)), buildings::StainMaterial())
            .SetVisibleRange(0, MARKING_RANGE);
    });
}

/// A road's stretches on dry land; the bridges have decks of their own.
std::vector<Course> DryStretches(const MapLayout& layout, const Course& road) {
    // A run of wet points opens just one new stretch: dry, dry, wet, wet, dry gives stretches of
    // two points and one. A single point, or an empty last stretch, yields no piece.
    std::vector<Course> stretches{{{}, road.width}};
    for (const Vec3& point : road.points) {
        const bool isOverRiver = std::ranges::any_of(layout.river.points, [&](const Vec3& water) {
            return Distance(PlanOf(point), PlanOf(water)) < RIVER_REACH;
        });
        if (!isOverRiver)
            stretches.back().points.push_back(point);
        else if (!stretches.back().points.empty())
            stretches.push_back({{}, road.width});
    }
    return stretches;
}

Picture Ripples() {
    Picture picture = *StockPictures::Clouds();
    for (Color32& pixel : picture.pixels) {
        const float swell = Color(pixel).r;
        // Peaks at a swell of 0.55 and fades out 0.035 to either side, which draws thin bright
        // lines; at the peak the factor below is about 0.82.
        const float glint = InverseLerp(0.035f, 0, std::abs(swell - 0.55f));
        pixel = Color{}.Shaded(0.55f + 0.25f * swell + 0.13f * glint);
    }
    return picture;
}

} // namespace

void AddRoads(Object& root, const MapLayout& layout) {
    // `roads` and `plan.roads` are read with the same index, so they must keep the same order.
    for (size_t i = 0; i < layout.roads.size(); ++i)
        for (const Course& stretch : DryStretches(layout, layout.roads[i])) {
            const Ribbon ribbon(stretch, [&](Vec2 point) { return layout.HeightAt(point); });
            // Where two meet, the earlier lies on top.
            if (layout.plan.roads[i].paved == Paved::Asphalt)
                AddHighway(root, ribbon, stretch.width, i == 0 ? ROAD_LIFT : ROAD_LIFT - 0.02f);
            else
                AddTrack(root, ribbon);
        }
}

void AddRiver(Object& root, const MapLayout& layout) {
    if (layout.river.points.empty()) return;
    constexpr Color DEEP = palette::WATER.Shaded(1.12f).WithAlpha(0.92f);
    constexpr Color SHALLOW = Lerp(palette::WATER, palette::GLASS, 0.55f).WithAlpha(0.5f);
    // The lift of 0 replaces the default, so the water lies exactly at height 0.
    constexpr Thread THREADS[]{{-9, SHALLOW, 0}, {-7, SHALLOW, 0}, {-3, DEEP, 0},
                               {3, DEEP, 0},     {7, SHALLOW, 0},  {9, SHALLOW, 0}};
    Object& river = root.AddChild("River").SetTag(Tags::WATER).SetLayer(Layers::WATER);
    const Ribbon ribbon(layout.river, [](Vec2) { return 0.0f; });
    ribbon.ForPieces(river, "Water", [&](Object& piece, size_t from, size_t to) {
        Mesh surface;
        ribbon.Weave(surface, piece.Position(), from, to, THREADS);
        // Taken before the mesh is moved away. The flat surface has no height, so the box gets
        // RIVER_DEPTH and its centre sinks by half of that, which keeps its top at the water.
        const Bounds extent = surface.CalculateBounds();
        piece.SetTag(Tags::WATER)
            .Add<BoxCollider>(extent.Size() + UP * RIVER_DEPTH, extent.Center() - UP * (RIVER_DEPTH / 2))
            .SetTrigger(true);
        piece.Add<MeshRenderer>(MakeAsset(std::move(surface)), Load<Material>(WATER_MATERIAL));
    });

    constexpr size_t STEPS_BETWEEN_SOUNDS = 7;
    WaterZone& sound = river.Add<WaterZone>();
    // A river of 20 points gets segments at points 0, 7 and 14.
    for (size_t i = 0; i < layout.river.points.size(); i += STEPS_BETWEEN_SOUNDS)
        sound.riverSegments.emplace_back(river.AddChild("RiverSegment", {layout.river.points[i]}));
}

void AddWaterMaterial(Resources& resources) {
    resources.Add<Material>(WATER_MATERIAL, [] {
        return Material{.color = Color{}.Shaded(1.5f),
                        .blend = Blend::Alpha,
                        .picture = MakeAsset(Ripples()),
                        .pictureRepeats = 1 / 9.0f,
                        .pictureDrift = {0.004f, -0.06f}};
    });
}

} // namespace kelmar::content::maps
