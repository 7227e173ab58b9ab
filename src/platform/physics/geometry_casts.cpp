#include "platform/physics/geometry.h"

namespace kelmar::geometry {
namespace {

/// A gap that counts as touching; a float resolves about a third of it a kilometre from the origin.
constexpr float TOUCHING = 2e-4f;
/// Less approach than this, per metre moved, is sliding along a surface.
constexpr float GRAZING = 1e-3f;
constexpr int MAX_ADVANCES = 24;
/// Triangles overlap by this part of their size, so that no ray slips between two of them.
constexpr float SEAM = 1e-4f;
/// A sweep that passes a capsule farther off than this part of the two radii together leaves it within a few
/// advances, and so never stops at the last one short of it.
constexpr float CLEAR_MISS = 0.3f;

std::optional<Touch> RayAgainst(const Ray& ray, float maxDistance, const OrientedBox& box) {
    const Quat inverse = Inverse(box.rotation);
    const Ray local{inverse * (ray.origin - box.center), inverse * ray.direction};
    const std::optional<Span> span = Clip(local, maxDistance, {-box.halfSize, box.halfSize});
    if (!span || span->enter <= 0) return {};

    // The face entered is the one that faces the ray and that the point lies nearest to.
    const Vec3 facing = -glm::sign(local.direction);
    const Vec3 beyond = local.At(span->enter) * facing - box.halfSize;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis)
        if (facing[axis] != 0 && (face < 0 || beyond[axis] > beyond[face])) face = axis;
    Vec3 normal{0};
    normal[face] = facing[face];
    return Touch{span->enter, ray.At(span->enter), box.rotation * normal};
}

std::optional<Touch> RayAgainst(const Ray& ray, float maxDistance, const Triangle& triangle) {
    const Vec3 first = triangle.b - triangle.a;
    const Vec3 second = triangle.c - triangle.a;
    const Vec3 area = Cross(first, second);
    const float facing = -Dot(ray.direction, area);
    if (facing <= 0) return {};
    const Vec3 offset = ray.origin - triangle.a;
    const float distance = Dot(offset, area) / facing;
    if (distance < 0 || distance > maxDistance) return {};
    const Vec3 moment = Cross(offset, ray.direction);
    const float u = Dot(second, moment) / facing;
    const float v = -Dot(first, moment) / facing;
    if (!(u >= -SEAM && v >= -SEAM && u + v <= 1 + SEAM)) return {};
    return Touch{distance, ray.At(distance), triangle.Normal()};
}

} // namespace

std::optional<Span> Clip(const Ray& ray, float maxDistance, const Bounds& bounds) {
    Span span{0, maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = bounds.min[axis] - ray.origin[axis];
        const float toMax = bounds.max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        if (pace == 0) {
            if (toMin > 0 || toMax < 0) return {};
            continue;
        }
        span.enter = std::max(span.enter, (pace > 0 ? toMin : toMax) / pace);
        span.leave = std::min(span.leave, (pace > 0 ? toMax : toMin) / pace);
    }
    if (span.enter > span.leave) return {};
    return span;
}

std::optional<Touch> Sweep(const Capsule& capsule, Vec3 direction, float maxDistance, const Piece& piece) {
    // The gap is convex in the distance moved, so advancing to where its tangent reaches 0 never overshoots.
    float distance = 0;
    for (int advance = 0;; ++advance) {
        const Separation now = Separate(capsule.Moved(direction * distance), piece);
        const float closing = -Dot(now.normal, direction);
        if (now.gap <= TOUCHING || advance == MAX_ADVANCES) {
            if (closing <= GRAZING) return {};
            return Touch{distance, now.point, now.normal};
        }
        if (!(closing > 0)) return {};
        distance += now.gap / closing;
        if (distance > maxDistance) return {};
    }
}

std::optional<Touch> Cast(const Ray& ray, float radius, float maxDistance, const Piece& piece) {
    // Most limbs of a figure that a ray crosses lie well off it, and the box round one rules that out cheaply.
    if (const auto* capsule = std::get_if<Capsule>(&piece)) {
        const float margin = radius + (radius + capsule->radius) * CLEAR_MISS + TOUCHING;
        if (!Clip(ray, maxDistance, Grown(BoundsOf(*capsule), Vec3{margin}))) return {};
    }
    if (radius <= 0) {
        if (const auto* box = std::get_if<OrientedBox>(&piece)) return RayAgainst(ray, maxDistance, *box);
        if (const auto* triangle = std::get_if<Triangle>(&piece)) return RayAgainst(ray, maxDistance, *triangle);
    }
    const Capsule sphere{ray.origin, ray.origin, radius};
    const std::optional<Touch> touch = Sweep(sphere, ray.direction, maxDistance, piece);
    if (touch && touch->distance == 0 && Separate(sphere, piece).gap < 0) return {};
    return touch;
}

} // namespace kelmar::geometry
