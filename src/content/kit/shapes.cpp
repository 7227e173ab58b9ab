/*
 * Builds the common solids from a few generators. Boxes and rocks place their own points and let
 * `AddOutwardFace` settle the winding. Extrusions turn a flat outline into loops and hand them to
 * `Bridge`, while turned and bar-like shapes describe rings and hand them to `Loft`. Most results
 * are made round the origin and then moved, stretched or warped with the methods of `Shape`.
 */
#include "content/kit/shapes.h"

#include <map>

#include "platform/core/random.h"

namespace kelmar::content {
namespace {

/// A bevel takes at most this share of the thinnest side.
constexpr float MAX_BEVEL = 0.45f;

/// For a convex shape round the origin, whose faces all look away from it.
void AddOutwardFace(Shape& shape, std::vector<int> ring, bool isBevel = false) {
    // The first corner doubles as the outward direction, and the first three decide the winding,
    // so they must not lie on one line.
    const Vec3 a = shape.points[ring[0]].position;
    if (Dot(Cross(shape.points[ring[1]].position - a, shape.points[ring[2]].position - a), a) < 0)
        std::reverse(ring.begin(), ring.end());
    shape.AddFace(ring, {}, isBevel);
}

// The 2 * 2 * 3 = 12 points are the corners of three golden rectangles at right angles to each
// other, pushed onto the unit sphere.
Shape Icosahedron() {
    constexpr float GOLDEN = std::numbers::phi_v<float>;
    Shape shape;
    for (const float a : {-1.0f, 1.0f})
        for (const float b : {-GOLDEN, GOLDEN})
            for (const Vec3& point : {Vec3{0, a, b}, Vec3{a, b, 0}, Vec3{b, 0, a}}) shape.AddPoint(Normalized(point));

    // Neighbouring corners have a dot product of about 0.45, the others -0.45 or -1, so the sign
    // alone tells them apart. Taking a < b < c finds each of the 20 triangles once.
    const auto adjoin = [&](int a, int b) { return Dot(shape.points[a].position, shape.points[b].position) > 0; };
    const int count = static_cast<int>(shape.points.size());
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            for (int c = b + 1; c < count; ++c)
                if (adjoin(a, b) && adjoin(b, c) && adjoin(a, c)) AddOutwardFace(shape, {a, b, c});
    return shape;
}

/// Splits each triangle of a unit ball in four.
Shape Subdivided(const Shape& ball) {
    // Starts with the old points, so the old indices stay valid and the middles are appended after
    // them.
    Shape finer{.points = ball.points};
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // The sorted pair gives an edge the same key from both of its triangles, so they share one
        // middle and no crack opens. 12 points and 30 edges become 42 points.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        if (isNew) entry->second = finer.AddPoint(Normalized(ball.points[a].position + ball.points[b].position));
        return entry->second;
    };
    for (const Shape::Face& face : ball.faces) {
        const std::span<const int> c = ball.CornersOf(face);
        const std::array m{middle(c[0], c[1]), middle(c[1], c[2]), middle(c[2], c[0])};
        // `m[i]` follows corner i and `m[(i + 2) % 3]` precedes it, so the small triangle turns
        // like the large one: for i = 0 it is c0, m0, m2.
        for (int i = 0; i < 3; ++i) finer.AddFace(std::array{c[i], m[i], m[(i + 2) % 3]});
        finer.AddFace(m);
    }
    return finer;
}

/// `place` takes a point of the outline and a depth in 0..`depth` into space.
Shape Extrude(const Outline& outline, float depth, float bevel, const std::function<Vec3(Vec2, float)>& place) {
    const auto loopAt = [&](const Outline& points, float at) {
        std::vector<Vec3> loop;
        for (const Vec2& point : points) loop.push_back(place(point, at));
        return loop;
    };
    if (bevel <= 0) return Bridge({loopAt(outline, 0), loopAt(outline, depth)});

    const Outline inner = Inset(outline, bevel);
    // Keeps the two outer loops apart on a thin piece: at depth 0.1 and bevel 0.08 they lie at
    // 0.045 and 0.055. The sideways inset remains the full bevel.
    const float slope = std::min(bevel, depth * MAX_BEVEL);
    Shape shape =
        Bridge({loopAt(inner, 0), loopAt(outline, slope), loopAt(outline, depth - slope), loopAt(inner, depth)});
    // One step of depth at a fixed outline point is the unit direction of the extrusion.
    const Vec3 axis = place({0, 0}, 1) - place({0, 0}, 0);
    for (Shape::Face& face : shape.faces) {
        // Near 1 is an end cap and near 0 a side wall; what lies between is a sloping bevel. `abs`
        // treats both ends alike.
        const float facing = std::abs(Dot(glm::normalize(shape.AreaOf(face)), axis));
        face.isBevel = facing > 0.01f && facing < 0.999f;
    }
    return shape;
}

} // namespace

Shape Box(Vec3 size, float bevel) {
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * MAX_BEVEL);
    // Bit n of a corner's number is its side on axis n. A bevelled corner has a point in each of its three faces.
    const int pointsPerCorner = bevel > 0 ? 3 : 1;
    // Without a bevel the axis drops out, so the three faces share a point: corner 5 on axis 2 is
    // point 5, or point 17 with a bevel.
    const auto at = [&](int corner, int axis) { return corner * pointsPerCorner + axis % pointsPerCorner; };

    Shape box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < pointsPerCorner; ++axis) {
            // Full reach on its own axis and short by the bevel on the others. For size 2 and
            // bevel 0.1, corner 7 has (1, 0.9, 0.9) on axis 0.
            Vec3 reach = size / 2.0f - bevel;
            reach[axis] += bevel;
            box.AddPoint(side * reach);
        }
        if (bevel > 0) AddOutwardFace(box, {at(corner, 0), at(corner, 1), at(corner, 2)}, true);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis yields the two faces across it and, when bevelled, strips along the four edges
        // parallel to it. With the corners that is 6 quads, 12 strips and 8 triangles: 44
        // triangles.
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int a = 1 << axis, b = 1 << second, c = 1 << third;
        for (const int side : {0, a})
            AddOutwardFace(box, {at(side, axis), at(side | b, axis), at(side | b | c, axis), at(side | c, axis)});
        if (bevel > 0)
            for (const int edge : {0, b, c, b | c})
                AddOutwardFace(box, {at(edge, second), at(edge | a, second), at(edge | a, third), at(edge, third)},
                               true);
    }
    return box;
}

Shape BoxBetween(Vec3 corner, Vec3 opposite, float bevel) {
    // `abs` lets the two corners be given in either order.
    return Box(glm::abs(opposite - corner), bevel).At((corner + opposite) / 2.0f);
}

Shape Beam(Vec3 from, Vec3 to, Vec2 size, float bevel) {
    const Vec3 along = Normalized(to - from);
    // Within about 2.6 degrees of vertical, `UP` nearly coincides with the beam and no longer
    // fixes its roll, so `FORWARD` takes over. The length lies along z, the axis that is turned
    // towards `to`.
    const Quat rotation = LookRotation(along, std::abs(along.y) > 0.999f ? FORWARD : UP);
    return Box({size.x, size.y, Distance(from, to)}, bevel).Placed({(from + to) / 2.0f, rotation});
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    Outline plan = Round(sides);
    for (Vec2& point : plan) point *= radius;
    return ExtrudePlan(plan, height, bevel);
}

Shape Cone(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {0, height}}, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Limb(from, to, radius, radius, sides);
}

Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return Loft({{from, Vec2{fromRadius}}, {to, Vec2{toRadius}}}, {.section = Round(sides)});
}

Shape Ellipsoid(Vec3 radii, int sides, int bands) {
    Outline profile = Arc({0, 0}, 1, -90, 90, bands);
    // The cosine of 90 degrees is not exactly 0 in floats, and only a radius of zero closes the
    // loft in a point.
    profile.front().x = profile.back().x = 0;
    return Lathe(profile, sides).Scaled(radii);
}

Shape Rock(Vec3 radii, uint32_t seed, int detail, float lumpiness) {
    Shape ball = Icosahedron();
    for (int i = 0; i < detail; ++i) ball = Subdivided(ball);

    // Broad swellings give it a form, and a little grain on top breaks up the facets.
    RandomGenerator random(seed);
    // The draws run in a fixed order: this turn, the swellings, then the grain of each point.
    // Reordering them changes every rock for a given seed.
    const Quat turn = LookRotation(random.OnUnitSphere());
    const std::array swellings{random.OnUnitSphere(), random.OnUnitSphere(), random.OnUnitSphere()};
    return ball.Warped([&](Vec3 point) {
        float lump = random.Range(-0.5f, 0.5f);
        for (const Vec3& swelling : swellings) lump += 0.3f * std::sin(3 * Dot(point, swelling) + 5 * swelling.x);
        // A lump stays within 0.5 + 3 * 0.3 = 1.4 either way, so at a lumpiness of 0.22 the factor
        // lies between about 0.69 and 1.31. The turn comes before `radii`, which keeps the stretch
        // on the world's axes.
        return turn * point * (1 + lump * lumpiness) * radii;
    });
}

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back({{0, point.y, 0}, Vec2{point.x}});
    // A fixed axis holds the rings level even where the profile runs outwards, back down or round
    // in a loop.
    return Loft(rings, {.section = Round(sides), .axis = UP});
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    Outline profile = Arc({radius, 0}, thickness / 2, 0, 360, tubeSides);
    // The sine and cosine of 360 degrees miss the starting point slightly; copying it makes the
    // profile end exactly where it began.
    profile.back() = profile.front();
    return Lathe(profile, sides);
}

Shape ExtrudeSide(const Outline& outline, float width, float bevel) {
    return Extrude(outline, width, bevel, [=](Vec2 p, float at) { return Vec3{at - width / 2, p.y, p.x}; });
}

Shape ExtrudeFront(const Outline& outline, float depth, float bevel) {
    return Extrude(outline, depth, bevel, [=](Vec2 p, float at) { return Vec3{p.x, p.y, at - depth / 2}; });
}

Shape ExtrudePlan(const Outline& outline, float height, float bevel) {
    return Extrude(outline, height, bevel, [](Vec2 p, float at) { return Vec3{p.x, at, p.y}; });
}

Shape Polygon(const std::vector<Vec3>& corners) {
    Shape polygon;
    std::vector<int> ring;
    // Corners become separate points even at equal positions, so `AddFace`, which compares
    // indices, does not merge them.
    for (const Vec3& corner : corners) ring.push_back(polygon.AddPoint(corner));
    polygon.AddFace(ring);
    return polygon;
}

} // namespace kelmar::content
