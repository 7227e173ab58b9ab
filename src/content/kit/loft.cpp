/*
 * Builds shapes by stretching bands of faces between successive loops of points. Loft sets a
 * section at each ring, turning it along the path, and Tube is a Loft with a round section. Bridge
 * takes finished loops instead. Both ways end in Cover, which joins the loops, caps the ends and
 * settles which side is out. Curve works on points alone and can supply a smooth path.
 */
#include "content/kit/shapes.h"

namespace kelmar::content {
namespace {

struct Loop {
    std::vector<Vec3> points;
    Binding bones;
    std::optional<Color> color;
};

/// Neighbours in one place share a point, so that a loop can shrink to a tip.
std::vector<int> AddLoop(Shape& shape, const Loop& loop) {
    // The whole loop shares one binding, and -1 marks points without bones.
    const int binding = loop.bones.bone.empty() ? -1 : static_cast<int>(shape.bindings.size());
    if (binding >= 0) shape.bindings.push_back(loop.bones);
    std::vector<int> indices;
    for (size_t i = 0; i < loop.points.size(); ++i) {
        const bool repeats = i > 0 && loop.points[i] == loop.points[i - 1];
        indices.push_back(repeats ? indices.back() : shape.AddPoint(loop.points[i]));
        // A repeated point adds nothing, so the last point is still the one before it and simply
        // gets the same binding again.
        shape.points.back().binding = binding;
    }
    return indices;
}

// Loops must all have the same number of points, as faces join them by position in the loop. Four
// loops of 8 points give 24 side faces and two caps.
Shape Cover(const std::vector<Loop>& loops, Ends ends) {
    Shape shape;
    // A path that returns exactly to its first loop is joined to that loop's points and gets no
    // caps.
    const bool endless = loops.size() > 2 && loops.front().points == loops.back().points;
    std::vector<int> first = AddLoop(shape, loops.front());
    std::vector<int> behind = first;
    for (size_t i = 1; i < loops.size(); ++i) {
        const std::vector<int> ahead = endless && i + 1 == loops.size() ? first : AddLoop(shape, loops[i]);
        for (size_t a = 0; a < ahead.size(); ++a) {
            const size_t b = (a + 1) % ahead.size();
            // A band takes the colour of the loop it starts from, so the last loop's colour shows
            // on its cap alone.
            shape.AddFace(std::array{behind[a], behind[b], ahead[b], ahead[a]}, loops[i - 1].color);
        }
        behind = ahead;
    }

    // An open shape is closed for a moment too: only its volume tells its inside from its outside.
    const size_t sideCount = shape.faces.size();
    if (!endless) {
        // The two caps must face opposite ways. `behind` was copied from `first` earlier and is
        // not affected.
        std::reverse(first.begin(), first.end());
        shape.AddFace(first, loops.front().color);
        shape.AddFace(behind, loops.back().color);
    }
    if (shape.Volume() < 0) shape = shape.Inverted();
    // Drops the caps, which works because they were added after the sides.
    if (ends == Ends::Open) shape.faces.resize(sideCount);
    return shape;
}

Vec3 PathDirection(const std::vector<Ring>& rings, size_t at) {
    const Vec3 here = rings[at].center;
    // Averages the unit directions of the way in and the way out. At either end of the path one of
    // them has no length and the other decides.
    return Normalized(Normalized(here - rings[at > 0 ? at - 1 : at].center) +
                      Normalized(rings[std::min(at + 1, rings.size() - 1)].center - here));
}

/// The part of `wish` that is square to `axis`.
Vec3 SquareTo(Vec3 axis, Vec3 wish) {
    constexpr float NEARLY_PARALLEL = 0.95f;
    // Within about 18 degrees of the axis too little of the wish would be left to give a steady
    // direction, so another axis stands in.
    if (std::abs(Dot(wish, axis)) > NEARLY_PARALLEL) wish = std::abs(axis.y) > NEARLY_PARALLEL ? RIGHT : UP;
    return Normalized(wish - axis * Dot(wish, axis));
}

} // namespace

Shape Loft(const std::vector<Ring>& rings, const LoftStyle& style) {
    Vec3 axis = Normalized(style.axis.value_or(PathDirection(rings, 0)));
    // The first two rings may share a centre, in which case the path as a whole gives the
    // direction.
    if (axis == Vec3{0}) axis = Normalized(rings.back().center - rings.front().center);
    Vec3 across = SquareTo(axis, Normalized(style.across));
    // Chosen once for all rings, so that the section cannot flip over part way along.
    const float hand = Dot(Cross(across, axis), FORWARD + UP) < 0 ? -1.0f : 1.0f;

    std::vector<Loop> loops;
    for (size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        if (const Vec3 direction = PathDirection(rings, i); !style.axis && direction != Vec3{0}) {
            // Starting from the previous ring's `across` keeps the section from twisting suddenly
            // at a bend. A ring without a direction of its own keeps the axes before it.
            across = SquareTo(direction, across);
            axis = direction;
        }
        const Vec3 second = Cross(across, axis) * hand;
        Loop loop{.bones = ring.bones, .color = ring.color};
        // A ring's own section must have as many points as the others, or Cover cannot pair them.
        for (const Vec2& point : ring.section.empty() ? style.section : ring.section)
            loop.points.push_back(ring.center + across * point.x * ring.radii.x + second * point.y * ring.radii.y);
        loops.push_back(std::move(loop));
    }
    return Cover(loops, style.ends);
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
    std::vector<Ring> rings;
    for (const Vec3& point : path) rings.push_back({point, Vec2{radius}});
    return Loft(rings, {.section = Round(sides)});
}

Shape Bridge(const std::vector<std::vector<Vec3>>& loops, Ends ends) {
    std::vector<Loop> plain;
    for (const std::vector<Vec3>& points : loops) plain.push_back({points});
    return Cover(plain, ends);
}

std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps) {
    std::vector<Vec3> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3& a = points[i > 0 ? i - 1 : i];
        const Vec3& b = points[i];
        const Vec3& c = points[i + 1];
        // Beyond either end the end point stands in for the missing neighbour.
        const Vec3& d = points[std::min(i + 2, points.size() - 1)];
        // Stops short of t = 1, where the next span begins, so the last point is added separately.
        // Three points at 4 steps give 9.
        for (int step = 0; step < steps; ++step) {
            // Catmull-Rom.
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

} // namespace kelmar::content
