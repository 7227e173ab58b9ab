/*
 * Measures how far a capsule is from a convex piece, and tells whether two collider shapes
 * overlap. Separate picks the SeparateFrom for the piece's type, which works on the segment
 * between the capsule's ends and takes the radius off the distance found. Intersect brings both
 * shapes to a convex form, then uses Separate if either is a capsule and a test of separating axes
 * if both are boxes. Nothing is kept between calls.
 */
#include <array>

#include "platform/physics/geometry.h"

namespace kelmar::geometry {
namespace {

/// Closer than this, two points give no direction.
constexpr float COINCIDENT = 1e-5f;
// Compared with squared lengths, so it stands for a length of 1e-6.
constexpr float TINY_SQUARE = 1e-12f;

struct PointPair {
    Vec3 onSegment;
    Vec3 onOther;

    float SquaredDistance() const { return LengthSquared(onSegment - onOther); }
};

Vec3 ClosestOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float square = LengthSquared(along);
    // A capsule with equal ends, such as the sphere that Cast makes, leaves no length to divide
    // by.
    return square < TINY_SQUARE ? from : from + along * Clamp01(Dot(point - from, along) / square);
}

PointPair ClosestOfSegments(Vec3 from, Vec3 to, Vec3 otherFrom, Vec3 otherTo) {
    const Vec3 first = to - from;
    const Vec3 second = otherTo - otherFrom;
    const Vec3 across = Cross(first, second);
    // Near 0 when the segments are parallel or one has no length; t then starts at 0. With
    // (0,0,0)-(2,0,0) and (1,1,0)-(3,1,0), the start gives (1,1,0) on the other segment, and that
    // gives (1,0,0) back: a distance of 1.
    const float square = LengthSquared(across);
    // Start where the two lines come closest; clamping to each segment in turn then settles it.
    const float t = square < TINY_SQUARE ? 0 : Clamp01(Dot(Cross(otherFrom - from, second), across) / square);
    const Vec3 onOther = ClosestOnSegment(from + first * t, otherFrom, otherTo);
    return {ClosestOnSegment(onOther, from, to), onOther};
}

// The normal points from the other side towards the segment. Points that coincide give no
// direction, so the caller supplies one.
Separation FromPair(const PointPair& pair, float radius, Vec3 fallbackNormal) {
    const float distance = std::sqrt(pair.SquaredDistance());
    const Vec3 normal = distance > COINCIDENT ? (pair.onSegment - pair.onOther) / distance : fallbackNormal;
    return {pair.onOther, normal, distance - radius};
}

Separation SeparateFrom(const Capsule& capsule, const Capsule& other) {
    Separation result = FromPair(ClosestOfSegments(capsule.from, capsule.to, other.from, other.to),
                                 capsule.radius + other.radius, RIGHT);
    // FromPair leaves the point on the other capsule's middle line; this brings it out to the
    // surface.
    result.point += result.normal * other.radius;
    return result;
}

/// The squared distance to a box is convex along a segment, and its slope is straight between the places where the
/// segment crosses the planes of the faces. So the search narrows to one straight stretch and solves that.
Vec3 ClosestToBox(Vec3 from, Vec3 along, Vec3 half) {
    // Half the slope of the squared distance. It is 0 wherever the point is inside the box.
    const auto slopeAt = [&](float t) {
        const Vec3 point = from + along * t;
        return Dot(along, point - glm::clamp(point, -half, half));
    };
    float low = 0, high = 1;
    float lowSlope = slopeAt(low), highSlope = slopeAt(high);
    // The distance is convex, so if it does not fall at the start it falls nowhere. Past these two
    // checks the slope is negative at low and positive at high, and the loop keeps a change of
    // sign between them.
    if (lowSlope >= 0) return from;
    if (highSlope <= 0) return from + along;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const float face : {-half[axis], half[axis]}) {
            const float t = (face - from[axis]) / along[axis];
            if (t <= low || t >= high) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // Where the straight slope reaches 0: from -2 at 0.25 to 6 at 0.75 gives 0.25 + 0.5 * 2 / 8 =
    // 0.375. lowSlope stays below 0, so the divisor is never 0.
    return from + along * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

/// For a segment that reaches into a box: through the face by which it gets clear soonest.
Separation LeaveBox(Vec3 from, Vec3 to, Vec3 inside, Vec3 half) {
    Separation best{inside, UP, -INFINITE};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // The end farthest from this face decides, as the whole segment must get out. With a
            // half size of 1 and ends at 0.5 and 0.8, the positive side gives -0.5 and the
            // negative one -1.8, so the positive side wins.
            const float gap = std::min(from[axis] * side, to[axis] * side) - half[axis];
            if (gap <= best.gap) continue;
            best = {inside, Vec3{0}, gap};
            best.point[axis] = half[axis] * side;
            best.normal[axis] = side;
        }
    }
    return best;
}

Separation SeparateFrom(const Capsule& capsule, const OrientedBox& box) {
    // Works in the box's own frame, where its faces lie along the axes. Turning and shifting keep
    // lengths, so the gap needs no conversion back.
    const Quat inverse = Inverse(box.rotation);
    const Vec3 from = inverse * (capsule.from - box.center);
    const Vec3 to = inverse * (capsule.to - box.center);
    const Vec3 nearest = ClosestToBox(from, to - from, box.halfSize);
    const PointPair pair{nearest, glm::clamp(nearest, -box.halfSize, box.halfSize)};
    const Separation local = pair.SquaredDistance() > COINCIDENT * COINCIDENT
                                 ? FromPair(pair, 0, UP)
                                 : LeaveBox(from, to, nearest, box.halfSize);
    return {box.center + box.rotation * local.point, box.rotation * local.normal, local.gap - capsule.radius};
}

// Tests the point's foot on the plane, edges included. Without the check for a zero normal, a
// triangle with no area would pass every test.
bool LiesOver(Vec3 point, const Triangle& triangle, Vec3 normal) {
    const auto& [a, b, c] = triangle;
    return normal != Vec3{0} && Dot(Cross(b - a, point - a), normal) >= 0 &&
           Dot(Cross(c - b, point - b), normal) >= 0 && Dot(Cross(a - c, point - c), normal) >= 0;
}

Separation SeparateFrom(const Capsule& capsule, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    const float fromHeight = Dot(capsule.from - triangle.a, normal);
    const float toHeight = Dot(capsule.to - triangle.a, normal);
    // The ends lie on opposite sides. Heights of 0.6 and -0.2 cross three quarters of the way
    // along, and the gap is -0.2 less the radius: the capsule leaves by the front, even if most of
    // it is behind.
    if (fromHeight * toHeight < 0) {
        const Vec3 crossing = Lerp(capsule.from, capsule.to, fromHeight / (fromHeight - toHeight));
        if (LiesOver(crossing, triangle, normal))
            return {crossing, normal, std::min(fromHeight, toHeight) - capsule.radius};
    }

    Separation best{triangle.a, UP, INFINITE};
    // If the segment does not pass through the face, the closest place is under one of its ends or
    // on an edge. The normal turns to the side the end is on.
    for (const auto& [end, height] : {std::pair{capsule.from, fromHeight}, std::pair{capsule.to, toHeight}}) {
        const float gap = std::abs(height) - capsule.radius;
        if (gap < best.gap && LiesOver(end, triangle, normal))
            best = {end - normal * height, height < 0 ? -normal : normal, gap};
    }
    // The first corner comes again at the end, to close the last edge.
    const std::array corners{triangle.a, triangle.b, triangle.c, triangle.a};
    for (size_t edge = 0; edge < 3; ++edge) {
        const Separation each = FromPair(ClosestOfSegments(capsule.from, capsule.to, corners[edge], corners[edge + 1]),
                                         capsule.radius, normal);
        if (each.gap < best.gap) best = each;
    }
    return best;
}

bool BoxesIntersect(const OrientedBox& first, const OrientedBox& second) {
    const glm::mat3 firstAxes = glm::mat3_cast(first.rotation);
    const glm::mat3 secondAxes = glm::mat3_cast(second.rotation);
    // Multiplying the axis by a matrix gives its dot product with each column, hence each box's
    // reach along it. Crossed axes need not have unit length, as both sides scale alike. For
    // parallel edges they shrink to about 0, and the small allowance keeps rounding from parting
    // the boxes.
    const auto parts = [&](Vec3 axis) {
        const float reach =
            Dot(glm::abs(axis * firstAxes), first.halfSize) + Dot(glm::abs(axis * secondAxes), second.halfSize);
        return std::abs(Dot(second.center - first.center, axis)) > reach + COINCIDENT;
    };
    // Two boxes are apart only if one of 15 axes parts them: three from each, and nine crossed
    // pairs.
    for (int i = 0; i < 3; ++i) {
        if (parts(firstAxes[i]) || parts(secondAxes[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (parts(Cross(firstAxes[i], secondAxes[j]))) return false;
    }
    return true;
}

std::optional<Piece> ConvexForm(const ColliderShape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) return *capsule;
    if (const auto* box = std::get_if<OrientedBox>(&shape)) return *box;
    if (const auto* mesh = std::get_if<MeshShape>(&shape)) return BoxAround(*mesh);
    return {};
}

} // namespace

Vec3 Triangle::Normal() const {
    const Vec3 area = Cross(b - a, c - a);
    const float square = LengthSquared(area);
    // A zero normal marks a triangle with hardly any area; LiesOver relies on it.
    return square < TINY_SQUARE ? Vec3{0} : area / std::sqrt(square);
}

Triangle PlacedTriangle(const Placement& placement, Vec3 a, Vec3 b, Vec3 c) {
    // A scale of (-1,1,1) reverses the winding, so two corners change places; (-1,-1,1) is only a
    // half turn and needs no swap.
    if (placement.scale.x * placement.scale.y * placement.scale.z < 0) std::swap(b, c);
    return {placement.Point(a), placement.Point(b), placement.Point(c)};
}

Separation Separate(const Capsule& capsule, const Piece& piece) {
    // A type added to Piece needs its own SeparateFrom.
    return std::visit([&](const auto& each) { return SeparateFrom(capsule, each); }, piece);
}

bool Intersect(const ColliderShape& first, const ColliderShape& second) {
    const std::optional<Piece> a = ConvexForm(first), b = ConvexForm(second);
    if (!a || !b) return false;
    if (const auto* capsule = std::get_if<Capsule>(&*a)) return Separate(*capsule, *b).gap <= 0;
    // The gap is the same from either side, so the order may be swapped; touching counts as
    // meeting.
    if (const auto* capsule = std::get_if<Capsule>(&*b)) return Separate(*capsule, *a).gap <= 0;
    return BoxesIntersect(std::get<OrientedBox>(*a), std::get<OrientedBox>(*b));
}

} // namespace kelmar::geometry
