/*
 * Paints a map's layout into a square picture, from the ground upwards: relief, trees, river,
 * paving, roads, buildings, grid, the darkened border and the exits. Shapes are given in metres as
 * functions of signed distance, and the chart turns them into pixels with soft edges. Later paint
 * covers earlier, so the order of the calls decides what stays visible.
 */
#include "content/maps/minimap_picture.h"

#include "content/nature/trees.h"
#include "content/ui/pictogram_figures.h"

namespace kelmar::content::maps {
namespace {

using buildings::Centered;

constexpr int PIXELS = 768;
constexpr float CONTOUR_STEP = 5;
constexpr int GRID_SQUARES = 5;

constexpr Color LOWLAND = Color::Hex(0x6f7d52), UPLAND = Color::Hex(0x8f8c66), FOREST = Color::Hex(0x3d5238);
constexpr Color RIVER = Color::Hex(0x5c93a6), INK = Color::Hex(0x23261f);
constexpr Color HIGHWAY = Color::Hex(0xd9d2b8), TRACK = Color::Hex(0xb39f74), ROOF = Color::Hex(0xc98a62);

/// A picture that is painted in the map's metres.
class Chart {
public:
    explicit Chart(float mapSize) : pixel(mapSize / PIXELS) {}

    template <class Visit>
    void ForPixels(const Rect& area, Visit visit) {
        // One pixel wider than the area on each side, so that soft edges aren't cut off, and then
        // kept inside the picture.
        const glm::ivec2 low = glm::max(glm::ivec2(area.min / pixel) - 1, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(area.max / pixel) + 1, PIXELS - 1);
        // z grows to the north but picture rows run the other way, so z = 0 goes to row 767.
        // Points are taken at the middle of each pixel.
        for (int z = low.y; z <= high.y; ++z)
            for (int x = low.x; x <= high.x; ++x) visit(picture.At(x, PIXELS - 1 - z), (Vec2(x, z) + 0.5f) * pixel);
    }

    /// Where `distance` is negative, with a smooth edge.
    template <class Measure>
    void Fill(const Rect& area, Color color, Measure distance) {
        ForPixels(area, [&](Color32& shown, Vec2 point) {
            // Half covered on the edge itself, fully from half a pixel inside, and not at all from
            // half a pixel outside. The alpha is used up here, which is why the mix below takes an
            // opaque colour: at 0.55 the edge gets 0.275.
            const float cover = Clamp01(0.5f - distance(point) / pixel) * color.a;
            if (cover > 0) shown = Lerp(Color(shown), color.WithAlpha(1), cover);
        });
    }

    void Dot(Vec2 center, float radius, Color color) {
        Fill(Centered(Vec2{2 * radius}, center), color, [&](Vec2 point) { return Distance(point, center) - radius; });
    }

    void Line(Vec2 from, Vec2 to, float width, Color color) {
        Fill(buildings::Grown({glm::min(from, to), glm::max(from, to)}, width), color,
             [&](Vec2 point) { return DistanceToLine(point, from, to) - width / 2; });
    }

    void Trace(const Course& course, float width, Color color) {
        for (size_t i = 1; i < course.points.size(); ++i)
            Line(PlanOf(course.points[i - 1]), PlanOf(course.points[i]), width, color);
    }

    void Plot(const Lot& lot, float grown, Color color) {
        if (lot.blueprint.footing == Footing::Tower)
            Dot(lot.at, std::min(lot.Size().x, lot.Size().y) / 2 + grown, color);
        else
            Fill(Surround(lot, grown), color, [&](Vec2 point) { return lot.DistanceTo(point) - grown; });
    }

    /// Metres across one.
    const float pixel;
    Picture picture{PIXELS, PIXELS};
};

Color ReliefAt(const MapLayout& layout, Vec2 point, float pixel) {
    const Vec3 fromNorthWest = glm::normalize(Vec3{-1, 1.2f, 1});
    const float height = layout.HeightAt(point);
    const Vec3 normal = layout.NormalAt(point);
    // The rise per metre. Its lower limit keeps level ground from dividing by zero below.
    const float slope = std::max(Length(PlanOf(normal)) / normal.y, 0.02f);
    // The height left to the nearest multiple of 5, divided by the rise over one pixel, is the
    // distance to the contour in pixels. At a height of 10.2, a slope of 0.2 and pixels of 1.3 m
    // that is 0.77, so the line shows at 0.23 of its strength.
    const float contour = Clamp01(1 - std::abs(std::remainder(height, CONTOUR_STEP)) / (slope * pixel));
    const Color land = Lerp(Lerp(LOWLAND, UPLAND, height / 35), palette::ROCK, InverseLerp(0.85f, 0.65f, normal.y));
    // Level ground gets a factor of exactly 1, so only slopes become lighter or darker.
    return land.Shaded((1 + 0.75f * (Dot(normal, fromNorthWest) - fromNorthWest.y)) * (1 - 0.11f * contour));
}

std::optional<Color> GroundColorOf(Footing footing) {
    switch (footing) {
        case Footing::Paving: return Color::Hex(0x8b8c86);
        case Footing::Earth: return TRACK.WithAlpha(0.45f);
        case Footing::Field: return Color::Hex(0x8a7350, 0.85f);
        default: return {};
    }
}

void MarkExit(Chart& chart, Vec2 exit) {
    // Counted in pixels, so that the mark is equally large on maps of every size.
    const float radius = 19 * chart.pixel;
    chart.Dot(exit, radius + 2.5f * chart.pixel, INK);
    chart.Dot(exit, radius, palette::SIGNAL_GREEN);
    const flat::Figure figure = flat::FigureOf(Pictogram::Exit);
    const float unit = radius * 0.7f / flat::MIDDLE.x;
    chart.Fill(Centered(Vec2{2 * radius}, exit), INK, [&](Vec2 point) {
        // The figure has its own units and its y axis points down. The point is converted to them,
        // and the distance back to metres, which Fill expects.
        return figure.DistanceTo(flat::MIDDLE + (point - exit) * Vec2{1, -1} / unit) * unit;
    });
}

} // namespace

Picture DrawMinimap(const MapLayout& layout) {
    const MapPlan& plan = layout.plan;
    Chart chart(plan.size);
    const float pixel = chart.pixel;
    const Rect whole{Vec2{0}, Vec2{plan.size}};
    chart.ForPixels(whole, [&](Color32& shown, Vec2 point) { shown = ReliefAt(layout, point, pixel); });
    for (const TerrainTree& tree : layout.trees)
        if (tree.kind < static_cast<int>(Tree::Bush))
            chart.Dot(tree.position, 3.6f * tree.scale, FOREST.WithAlpha(0.55f));
    chart.Trace(layout.river, layout.river.width + 4 * pixel, RIVER.Shaded(0.6f));
    chart.Trace(layout.river, layout.river.width + pixel, RIVER);
    for (const Lot& lot : plan.lots)
        if (const std::optional<Color> color = GroundColorOf(lot.blueprint.footing)) chart.Plot(lot, 0, *color);
    // All outlines come before any road's own colour, so that none is drawn across a junction.
    // Asphalt then goes over dirt.
    for (const Course& road : layout.roads) chart.Trace(road, road.width + 2.5f * pixel, INK.WithAlpha(0.5f));
    for (const Paved paved : {Paved::Dirt, Paved::Asphalt})
        for (size_t i = 0; i < layout.roads.size(); ++i)
            if (plan.roads[i].paved == paved)
                chart.Trace(layout.roads[i], layout.roads[i].width, paved == Paved::Dirt ? TRACK : HIGHWAY);
    for (const Lot& lot : plan.lots) {
        // Relies on the order of Footing: what comes after Tower has no roof to draw.
        if (lot.blueprint.footing > Footing::Tower) continue;
        chart.Plot(lot, 2.2f * pixel, INK);
        chart.Plot(lot, 0.7f * pixel, lot.danger == Danger::High ? Lerp(ROOF, palette::SIGNAL_RED, 0.55f) : ROOF);
    }
    for (const float at : buildings::Spread(0.0f, plan.size, GRID_SQUARES)) {
        chart.Line({at, 0}, {at, plan.size}, pixel, INK.WithAlpha(0.22f));
        chart.Line({0, at}, {plan.size, at}, pixel, INK.WithAlpha(0.22f));
    }
    // Negative nearer to the edge than the bounds: with bounds of 40, a point 10 m in gives -30
    // and is darkened.
    chart.Fill(whole, INK.WithAlpha(0.5f), [&](Vec2 point) {
        return std::min({point.x, point.y, plan.size - point.x, plan.size - point.y}) - plan.bounds;
    });
    for (const Vec2& exit : plan.exits) MarkExit(chart, exit);
    // A member of a local is not moved by itself on return; without the move the picture would be
    // copied.
    return std::move(chart.picture);
}

} // namespace kelmar::content::maps
