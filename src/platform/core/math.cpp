/*
 * Computes directions, angles, rotations, placements and boxes, with a defined answer where the
 * plain formula would divide by zero or lose its axis. Both forms of Normalized go through
 * Direction, and the rotation builders test for its zero result to detect a missing direction.
 * Nothing here keeps state between calls.
 */
#include "platform/core/math.h"

namespace kelmar {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-6f;

template <class Vector>
Vector Direction(Vector v) {
    const float length = Length(v);
    return length > SHORTEST_DIRECTION ? v / length : Vector{0};
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // UP serves until the direction comes within about 26 degrees of vertical, where the cross
    // product shrinks towards zero; FORWARD takes over there.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? UP : FORWARD, direction));
}

/// An axis that is scaled to nothing has no way back, and gives 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

float Turn360(float radians) {
    const float degrees = Degrees(radians);
    // -90 gives 270. A tiny negative angle plus 360 rounds to 360 itself, which fmod brings back
    // to 0.
    return degrees >= 0 ? degrees : std::fmod(degrees + 360, 360.0f);
}

} // namespace

Vec2 Normalized(Vec2 v) {
    return Direction(v);
}

Vec3 Normalized(Vec3 v) {
    return Direction(v);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn, so the sign of w is dropped to get the
    // shorter one: 270 degrees has w = -0.71 and comes out as 90.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), UP) * glm::angleAxis(Radians(degrees.x), RIGHT) *
           glm::angleAxis(Radians(degrees.z), FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    const float level = Length(Horizontal(forward));
    const float pitch = Turn360(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are one turn; it is given as yaw.
    if (level < 1e-4f) return {pitch, Turn360(std::atan2(-axes[0].z, axes[0].x)), 0};
    // Both arguments of the yaw and roll atan2 carry the cosine of the pitch, which cancels. As
    // the pitch stays within 90 degrees of level, Euler(100, 0, 0) comes back as (80, 180, 180),
    // the same rotation.
    return {pitch, Turn360(std::atan2(forward.x, forward.z)), Turn360(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{0} ? Quat{} : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{0}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    if (right == Vec3{0}) return FromToRotation(FORWARD, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions both parts of the quaternion below approach zero and leave no axis,
    // so a half turn about a perpendicular stands in.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return t <= 0 ? from : t >= 1 ? to : glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Placement::InversePoint(Vec3 outer) const {
    return Unscaled(Inverse(rotation) * (outer - position), scale);
}

Placement Placement::Relative(const Placement& outer) const {
    return {InversePoint(outer.position), glm::normalize(Inverse(rotation) * outer.rotation),
            Unscaled(outer.scale, scale)};
}

Mat4 Placement::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Placement& placement) const {
    if (IsEmpty()) return {};
    const glm::mat3 axes = glm::mat3_cast(placement.rotation);
    const Vec3 half = Size() * 0.5f * placement.scale;
    // A half size of 1 on x and z, turned 45 degrees about y, reaches 0.71 + 0.71 = 1.41 on both.
    // The absolute values also make up for negative scales.
    const Vec3 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y) + glm::abs(axes[2] * half.z);
    const Vec3 center = placement.Point(Center());
    return {center - reach, center + reach};
}

} // namespace kelmar
