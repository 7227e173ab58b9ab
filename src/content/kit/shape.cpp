/*
 * Implements the changes that a polygon surface can go through, each working on a copy and leaving
 * the original as it was. Faces refer to runs in `corners`, which in turn hold indices into
 * `points`, so moving a point moves every face that uses it and no face has to be rebuilt. Moves
 * go through `Placed` or `Warped`, while changes of facing rewrite `corners`. The measuring
 * methods at the end supply the centres and normals that face tests are asked with.
 */
#include "content/kit/shape.h"

#include "platform/core/random.h"

namespace kelmar::content {

Shape Shape::At(Vec3 offset) const {
    return Placed({.position = offset});
}

Shape Shape::Turned(Quat rotation) const {
    return Placed({.rotation = rotation});
}

Shape Shape::Scaled(Vec3 factors) const {
    return Placed({.scale = factors});
}

Shape Shape::Placed(const Placement& placement) const {
    // An odd number of negative factors turns the winding inside out, so the faces are flipped to
    // compensate. (-1, 1, 1) flips; (-1, -1, 1) is only a half turn and does not.
    const bool mirrors = placement.scale.x * placement.scale.y * placement.scale.z < 0;
    Shape placed = mirrors ? Inverted() : *this;
    for (Point& point : placed.points) point.position = placement.Point(point.position);
    return placed;
}

Shape Shape::Tapered(Vec2 top) const {
    Bounds bounds;
    for (const Point& point : points) bounds.Include(point.position);
    return Warped([&](Vec3 p) {
        // With `top` = (0.5, 1), a point halfway up has x multiplied by 0.75 and z left alone.
        // Scaling is towards the y axis, so a shape that stands beside the axis also leans towards
        // it.
        const Vec2 factor = Lerp(Vec2{1}, top, InverseLerp(bounds.min.y, bounds.max.y, p.y));
        return Vec3{p.x * factor.x, p.y, p.z * factor.y};
    });
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& warp) const {
    Shape warped = *this;
    for (Point& point : warped.points) point.position = warp(point.position);
    return warped;
}

Shape Shape::Roughened(float metres, uint32_t seed) const {
    RandomGenerator random(seed);
    const auto nudge = [&] { return random.Range(-metres, metres); };
    // Braces evaluate left to right, so the draws go x, y, z, point by point; a change in point
    // order changes the result for a seed. Points that merely coincide are nudged separately and
    // come apart.
    return Warped([&](Vec3 p) { return p + Vec3{nudge(), nudge(), nudge()}; });
}

Shape Shape::Smoothed(float creaseDegrees) const {
    Shape smoothed = *this;
    smoothed.creaseAngle = creaseDegrees;
    return smoothed;
}

Shape Shape::Painted(Color color, const FaceTest& where) const {
    Shape painted = *this;
    for (Face& face : painted.faces)
        if (where(CenterOf(face), glm::normalize(AreaOf(face)))) face.color = color;
    return painted;
}

Shape Shape::Without(const FaceTest& where) const {
    Shape rest = *this;
    // Only the face records go. Their corners and points stay behind, which keeps `first` valid in
    // the remaining faces.
    std::erase_if(rest.faces, [&](const Face& face) { return where(CenterOf(face), glm::normalize(AreaOf(face))); });
    return rest;
}

Shape Shape::Inverted() const {
    Shape inverted = *this;
    // The first corner stays, so that a bent quad is split along the same diagonal from both sides.
    for (const Face& face : faces)
        std::reverse(inverted.corners.begin() + face.first + 1, inverted.corners.begin() + face.first + face.count);
    return inverted;
}

Shape Shape::TwoSided() const {
    Shape both = *this;
    // The back comes from a separate copy, so the spans passed to `AddFace` do not point into the
    // `corners` that it is growing. Both sides share their points and therefore move together
    // under a later warp.
    const Shape back = Inverted();
    for (const Face& face : back.faces) both.AddFace(back.CornersOf(face), face.color, face.isBevel);
    return both;
}

Shape Shape::Skinned(const std::function<Binding(Vec3)>& bind) const {
    Shape skinned = *this;
    skinned.bindings.clear();
    for (Point& point : skinned.points) {
        // Every point gets a binding of its own, even where two are equal; the old list was
        // cleared, so the index is simply the next free place.
        point.binding = static_cast<int>(skinned.bindings.size());
        skinned.bindings.push_back(bind(point.position));
    }
    return skinned;
}

int Shape::AddPoint(Vec3 position) {
    points.push_back({position});
    return static_cast<int>(points.size()) - 1;
}

void Shape::AddFace(std::span<const int> pointIndices, std::optional<Color> color, bool isBevel) {
    const int first = static_cast<int>(corners.size());
    // A corner is dropped when it equals the next one, with the last compared to the first. {4, 4,
    // 7, 9} becomes {4, 7, 9}; {4, 7, 7, 4} shrinks to two corners, and the run is then taken off
    // `corners` again.
    for (size_t i = 0; i < pointIndices.size(); ++i)
        if (pointIndices[i] != pointIndices[(i + 1) % pointIndices.size()]) corners.push_back(pointIndices[i]);
    const int count = static_cast<int>(corners.size()) - first;
    if (count >= 3)
        faces.push_back({first, count, color, isBevel});
    else
        corners.resize(first);
}

std::span<const int> Shape::CornersOf(const Face& face) const {
    return std::span(corners).subspan(face.first, face.count);
}

Vec3 Shape::CenterOf(const Face& face) const {
    Vec3 sum{0};
    for (const int corner : CornersOf(face)) sum += points[corner].position;
    return sum / static_cast<float>(face.count);
}

// Sums a fan of triangles from the first corner. Triangles that fall outside a concave outline
// count negatively and cancel. For a unit square the two cross products have length 1 each, and
// half their sum gives 1.
Vec3 Shape::AreaOf(const Face& face) const {
    const std::span<const int> ring = CornersOf(face);
    const Vec3 origin = points[ring[0]].position;
    Vec3 sum{0};
    for (int i = 2; i < face.count; ++i)
        sum += Cross(points[ring[i - 1]].position - origin, points[ring[i]].position - origin);
    return sum * 0.5f;
}

float Shape::Volume() const {
    float sum = 0;
    // Adds up signed pyramids from the first point to each face. For a unit cube the three faces
    // at that point give 0 and the three opposite give 1 each, so 3 / 3 = 1.
    for (const Face& face : faces) sum += Dot(CenterOf(face) - points[0].position, AreaOf(face));
    return sum / 3;
}

} // namespace kelmar::content
