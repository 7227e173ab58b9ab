/*
 * Builds a surface from rings of points and makes everything that lies on it: garments, patches,
 * pads, straps and attached shapes. The constructor lays out the knots, and Cut and Sculpted
 * derive new forms by moving them along their normals. Sample finds the surface between the knots,
 * and the details ask it for their positions. Patch and Pad first split their area flat, in
 * degrees and levels, and then bend it onto the surface. Binding comes after the points are in
 * place, because the binder reads positions in space.
 */
#include "content/people/body/form.h"

#include <set>

#include "platform/core/random.h"

namespace kelmar::content {
namespace {

constexpr float FULL_TURN = 360;
/// Faces that meet at less than this are shaded round.
constexpr float CREASE_DEGREES = 62;
/// Metres by which the walls of pads and straps reach below the surface, so that no gap opens in a bend.
constexpr float ROOT_DEPTH = 0.004f;

/// The part of `area` whose coordinate `axis` is above `limit` (`direction` 1) or below it (-1).
Outline Clipped(const Outline& area, int axis, float limit, float direction) {
    Outline kept;
    // Walks the edges and measures both ends from the limit, positive on the side to keep. From 4
    // to 14 with a limit of 10, `from` is -6 and `to` is 4, so the cut is at 0.6 of the edge. A
    // corner right on the limit is kept once and adds no cut. Nothing in gives nothing out.
    for (size_t i = 0; i < area.size(); ++i) {
        const Vec2& a = area[i];
        const Vec2& b = area[(i + 1) % area.size()];
        const float from = (a[axis] - limit) * direction, to = (b[axis] - limit) * direction;
        if (from >= 0) kept.push_back(a);
        if (from * to < 0) kept.push_back(a + (b - a) * (from / (from - to)));
    }
    return kept;
}

// Positive when the outline runs counter-clockwise, with degrees to the right and levels upwards.
// Fewer than three points give 0.
float SignedArea(const Outline& area) {
    float sum = 0;
    for (size_t i = 2; i < area.size(); ++i) {
        const Vec2 a = area[i - 1] - area[0], b = area[i] - area[0];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum / 2;
}

int WeldedPoint(Shape& shape, Spot spot) {
    // Finds an equal spot or adds one. The angle is compared round the turn, so 0 and 360 are one
    // point and an area that goes all the way round closes up.
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const Vec3 other = shape.points[i].position;
        if (std::abs(DeltaAngle(other.x, spot.x)) < 0.01f && std::abs(other.y - spot.y) < 1e-5f)
            return static_cast<int>(i);
    }
    return shape.AddPoint({spot, 0});
}

} // namespace

std::vector<float> Columns(int count) {
    std::vector<float> angles(count);
    for (int i = 0; i < count; ++i) angles[i] = FULL_TURN * static_cast<float>(i) / static_cast<float>(count);
    return angles;
}

Outline Area(Vec2 degrees, Vec2 levels, float taper) {
    if (taper <= 0) return {{degrees.x, levels.x}, {degrees.y, levels.x}, {degrees.y, levels.y}, {degrees.x, levels.y}};
    // Half of the taper goes to each corner. From -20 to 20 degrees and 1.0 to 1.1 with a taper of
    // 0.5, the bottom edge runs from -10 to 10 and the sides begin at 1.025. At 1 the bottom is a
    // single point.
    const float in = (degrees.y - degrees.x) * taper / 2, up = (levels.y - levels.x) * taper / 2;
    return {{degrees.x, levels.x + up}, {degrees.x + in, levels.x}, {degrees.y - in, levels.x},
            {degrees.y, levels.x + up}, {degrees.y, levels.y},      {degrees.x, levels.y}};
}

Outline Oval(Spot center, Vec2 radii, int sides) {
    Outline oval = Round(sides);
    for (Vec2& point : oval) point = center + point * radii;
    return oval;
}

Form::Form(const std::vector<Girth>& girths, std::vector<float> angles, float squareness, Binder binder,
           const Placement& placement)
    : columns(std::move(angles)), colors(girths.size()), bind(std::move(binder)) {
    for (const Girth& girth : girths) {
        levels.push_back(girth.level);
        for (const float angle : columns) {
            // Pushes the direction out to the curve |x|^s + |y|^s = 1. At 45 degrees, 2 gives
            // 0.707 on both axes and 2.6 gives 0.766, which is a fuller corner.
            Vec2 out{std::sin(Radians(angle)), std::cos(Radians(angle))};
            out /=
                std::pow(std::pow(std::abs(out.x), squareness) + std::pow(std::abs(out.y), squareness), 1 / squareness);
            // `out.y` is 1 at the front and -1 at the back, so z meets both exactly, and the
            // widest place lies midway between them.
            const float z = (girth.front + girth.back + (girth.front - girth.back) * out.y) / 2;
            knots.push_back({placement.Point({girth.x + girth.side * out.x, girth.level, z})});
        }
    }

    const size_t width = columns.size();
    const auto at = [&](size_t row, size_t column) { return knots[row * width + column % width].position; };
    for (size_t row = 0; row < levels.size(); ++row)
        for (size_t column = 0; column < width; ++column) {
            // Needs all positions, hence the second pass. Columns wrap round, while the first and
            // last rows use themselves as the missing neighbour, so there must be two levels at
            // least. The normal points outwards only because angles and levels both rise.
            const Vec3 round = at(row, column + 1) - at(row, column + width - 1);
            const Vec3 along = at(std::min(row + 1, levels.size() - 1), column) - at(row > 0 ? row - 1 : 0, column);
            knots[row * width + column].normal = glm::normalize(Cross(round, along));
        }
}

Form Form::Cut(const std::vector<Course>& courses, const std::vector<float>& angles) const {
    // The copy brings the binder along, so the garment bends by the same rule as what it covers.
    Form garment = *this;
    if (!angles.empty()) garment.columns = angles;
    garment.levels.clear();
    garment.colors.clear();
    garment.knots.clear();

    // Seeded by the number of courses, so a cut comes out the same each time. The numbers are
    // drawn even where the crumple is 0, so smoothing one course leaves the creases of the others
    // alone.
    RandomGenerator random(courses.size());
    for (const Course& course : courses) {
        garment.levels.push_back(course.level);
        garment.colors.push_back(course.color);
        // A crease runs askew round the form, and rises and sinks along the way.
        const float phase = random.Range(0.0f, FULL_TURN);
        for (const float angle : garment.columns) {
            // At most three times the crumple, up or down: 12 mm for 0.004.
            const float stray = (2 * std::sin(Radians(angle + phase)) + random.Range(-1.0f, 1.0f)) * course.crumple;
            Knot knot = Sample({angle, course.level + course.tilt * std::cos(Radians(angle)) + stray});
            // The normal stays that of the form beneath. The level on record is the course's own,
            // so spots on a garment ignore tilt and stray.
            knot.position += knot.normal * (course.ease + random.Range(-0.6f, 0.6f) * course.crumple);
            garment.knots.push_back(knot);
        }
    }
    return garment;
}

Form Form::Sculpted(const std::function<float(Spot)>& relief) const {
    Form sculpted = *this;
    for (size_t i = 0; i < knots.size(); ++i) {
        // Turns a column at 349 into -11, so that a relief can treat left and right alike. Only
        // existing knots move; anything narrower than their spacing can be missed.
        const Spot spot{DeltaAngle(0, columns[i % columns.size()]), levels[i / columns.size()]};
        sculpted.knots[i].position += knots[i].normal * relief(spot);
    }
    return sculpted;
}

Form::Knot Form::Sample(Spot spot) const {
    const size_t width = columns.size();
    // Brings any angle into one turn: -30 becomes 330.
    const float angle = spot.x - FULL_TURN * std::floor(spot.x / FULL_TURN);
    size_t column = 0, row = 0;
    while (column + 1 < width && columns[column + 1] <= angle) ++column;
    while (row + 2 < levels.size() && levels[row + 1] < spot.y) ++row;
    // Beyond the last column the next knot is the first one, at 360. With 16 columns, 348.75 is
    // halfway between 337.5 and the front.
    const float u = InverseLerp(columns[column], column + 1 < width ? columns[column + 1] : FULL_TURN, angle);
    const float v = InverseLerp(levels[row], levels[row + 1], spot.y);

    const auto blend = [&](Vec3 Knot::*field) {
        const auto along = [&](size_t at) {
            return Lerp(knots[at * width + column].*field, knots[at * width + (column + 1) % width].*field, u);
        };
        return Lerp(along(row), along(row + 1), v);
    };
    // A blend of two unit normals is shorter than 1, and a lift along it would fall short.
    return {blend(&Knot::position), Normalized(blend(&Knot::normal))};
}

Vec3 Form::At(Spot spot, float lift) const {
    const Knot knot = Sample(spot);
    return knot.position + knot.normal * lift;
}

Shape Form::Surface(Ends ends) const {
    Shape shape;
    for (const Knot& knot : knots) shape.AddPoint(knot.position);
    const int width = static_cast<int>(columns.size()), last = static_cast<int>(levels.size()) - 1;
    std::vector<int> bottom, top;
    for (int a = 0; a < width; ++a) {
        const int b = (a + 1) % width;
        for (int row = 0; row < last; ++row) {
            const int low = row * width, high = low + width;
            // Counter-clockwise seen from outside. The colour is that of the lower ring, so the
            // last course's colour shows only on a closed top.
            shape.AddFace(std::array{low + a, low + b, high + b, high + a}, colors[row]);
        }
        // The bottom runs backwards round the ring to face down, the top forwards to face up.
        bottom.push_back(width - 1 - a);
        top.push_back(last * width + a);
    }
    if (ends == Ends::Closed) {
        shape.AddFace(bottom, colors.front());
        shape.AddFace(top, colors.back());
    }
    return Bound(shape).Smoothed(CREASE_DEGREES);
}

Shape Form::Unfolded(const Outline& area) const {
    Outline turning = area;
    // The faces inherit the direction of the outline, and a clockwise one would face into the
    // body.
    if (SignedArea(turning) < 0) std::reverse(turning.begin(), turning.end());

    Shape shape;
    // Two turns cover angles from -360 to 360. An area from -20 to 20 is found as -20..0 in the
    // first and 0..20 in the second.
    for (const float turn : {-FULL_TURN, 0.0f})
        for (size_t column = 0; column < columns.size(); ++column) {
            const float end = column + 1 < columns.size() ? columns[column + 1] : FULL_TURN;
            const Outline strip = Clipped(Clipped(turning, 0, turn + columns[column], 1), 0, turn + end, -1);
            for (size_t row = 0; row + 1 < levels.size(); ++row) {
                const Outline cell = Clipped(Clipped(strip, 1, levels[row], 1), 1, levels[row + 1], -1);
                // Drops cells that the area misses or barely touches, such as 1 degree by less
                // than 0.01 mm.
                if (SignedArea(cell) < 1e-5f) continue;
                std::vector<int> corners;
                for (const Spot& spot : cell) corners.push_back(WeldedPoint(shape, spot));
                shape.AddFace(corners);
            }
        }
    return shape;
}

Shape Form::Patch(const Outline& area, float lift) const {
    return Bound(Unfolded(area).Warped([&](Vec3 spot) { return At(Spot{spot}, lift); })).Smoothed(CREASE_DEGREES);
}

Shape Form::Pad(const Outline& area, float thickness) const {
    const Shape flat = Unfolded(area);
    // Edges keep their direction. Neighbouring faces run along a shared edge in opposite ways, so
    // an edge without its reverse lies on the outline and gets a wall. This relies on the welded
    // points of Unfolded.
    std::set<std::pair<int, int>> edges;
    for (const Shape::Face& face : flat.faces) {
        const std::span<const int> corners = flat.CornersOf(face);
        for (size_t i = 0; i < corners.size(); ++i) edges.emplace(corners[i], corners[(i + 1) % corners.size()]);
    }

    Shape pad = flat.Warped([&](Vec3 spot) { return At(Spot{spot}, thickness); });
    const int wall = static_cast<int>(flat.points.size());
    // Each point gets a root, even inside the area, so that the root of point i is simply `wall +
    // i`.
    for (const Shape::Point& point : flat.points) pad.AddPoint(At(Spot{point.position}, -ROOT_DEPTH));
    for (const auto& [a, b] : edges)
        if (!edges.contains({b, a})) pad.AddFace(std::array{b, a, wall + a, wall + b});
    return Bound(pad).Smoothed(CREASE_DEGREES);
}

Shape Form::Strap(const std::vector<Spot>& path, float width, float thickness) const {
    constexpr int CORNERS = 4;
    Shape strap;
    for (size_t i = 0; i < path.size(); ++i) {
        const Knot knot = Sample(path[i]);
        // The direction comes from the points before and after, so the path needs at least two
        // different ones. The strap runs straight between its points and does not follow the
        // surface there.
        const Vec3 along = At(path[std::min(i + 1, path.size() - 1)]) - At(path[i > 0 ? i - 1 : 0]);
        const Vec3 across = Normalized(Cross(along, knot.normal)) * (width / 2);
        const Vec3 top = knot.position + knot.normal * thickness, root = knot.position - knot.normal * ROOT_DEPTH;
        for (const Vec3& corner : {root - across, top - across, top + across, root + across}) strap.AddPoint(corner);
    }

    // Its two ends, its top and its edges; the underside is never seen.
    const int last = static_cast<int>(strap.points.size()) - CORNERS;
    strap.AddFace(std::array{3, 2, 1, 0});
    strap.AddFace(std::array{last, last + 1, last + 2, last + 3});
    // Skips the side from the fourth corner back to the first, which is the underside.
    for (int at = 0; at < last; ++at)
        if (at % CORNERS != CORNERS - 1) strap.AddFace(std::array{at, at + 1, at + 1 + CORNERS, at + CORNERS});
    return Bound(strap).Smoothed(CREASE_DEGREES);
}

Shape Form::Attach(const Shape& shape, Spot spot, float lift) const {
    const Knot knot = Sample(spot);
    // Taken along the surface 2 cm up and down, so a shape on a sloping limb leans with it.
    const Vec3 upwards = At(spot + Spot{0, 0.02f}) - At(spot - Spot{0, 0.02f});
    return Bound(shape.Placed({knot.position + knot.normal * lift, LookRotation(knot.normal, upwards)}));
}

} // namespace kelmar::content
