/*
 * Turns a camera's settings and placement into the matrix, the frustum planes and the scale
 * factors by which drawing code culls and picks levels of detail. The constructor derives
 * everything once, and the queries only read it.
 */
#include "platform/render/viewpoint.h"

namespace kelmar {
namespace {

/// A view narrower than this counts as zoomed in.
constexpr float UNZOOMED_FIELD_OF_VIEW = 40;

float HalfTangent(float degrees) {
    return std::tan(Radians(degrees) / 2);
}

} // namespace

Viewpoint::Viewpoint(const CameraSettings& settings, const Placement& placement, PixelSize pixels, float rangeFactor)
    : camera(settings),
      size(pixels),
      position(placement.position),
      rotation(placement.rotation),
      right(rotation * RIGHT),
      up(rotation * UP),
      forward(rotation * FORWARD) {
    const Mat4 projection = camera.Projection(Aspect());
    worldToClip = projection * Placement{Inverse(rotation) * -position, Inverse(rotation)}.Matrix();
    // Clip space is 2 units high, hence the half. With a vertical view of 90 degrees the entry is
    // 1, so a metre at distance 1 takes half the height.
    shareAtOneMetre = projection[1][1] / 2;
    // A view of 20 degrees gives tan 20 / tan 10, about 2.06, so something 100 m away counts as 48
    // m. Views wider than 40 degrees fall below 1 and are held there, so they never make things
    // count as farther.
    const float zoom = camera.orthographic ? 1 : HalfTangent(UNZOOMED_FIELD_OF_VIEW) / HalfTangent(camera.fieldOfView);
    detailScale = 1 / (std::max(zoom, 1.0f) * rangeFactor);

    // A point is inside while -w <= x <= w, and likewise for y, so each side plane is the last row
    // plus or minus another. glm stores columns, hence the transpose.
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    // Taken from the matrix, these two would lose their precision to a very close near plane.
    planes[4] = Vec4(forward, -Dot(position, forward) - camera.nearClip);
    planes[5] = Vec4(-forward, Dot(position, forward) + camera.farClip);
    // Unit normals turn the plane sums into metres, which Sees compares with a radius.
    for (Vec4& plane : planes) plane /= Length(Vec3(plane));
}

bool Viewpoint::Sees(Vec3 center, float radius) const {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const Vec4& plane) { return Dot(Vec3(plane), center) + plane.w >= -radius; });
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // The right side is the box's reach along the normal, so the box fails only when even its
        // innermost corner lies outside one plane.
        return Dot(Vec3(plane), center) + plane.w >= -Dot(glm::abs(Vec3(plane)), half);
    });
}

float Viewpoint::ShareOfHeight(float distance) const {
    // The lower limit keeps points at or behind the camera from dividing by zero or turning the
    // share negative.
    return camera.orthographic ? shareAtOneMetre : shareAtOneMetre / std::max(distance, camera.nearClip);
}

} // namespace kelmar
