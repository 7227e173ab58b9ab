#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Metres and degrees. Space is left-handed: x right, y up, z forward.
// Vectors start at zero, rotations and matrices at the identity.

namespace kelmar {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1, and both ends are reached exactly.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t <= 0 ? from : t >= 1 ? to : from + (to - from) * t;
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases 0..1 in and out.
constexpr float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// To the nearest whole number, halves to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The shortest turn from one heading to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(b - a);
}
inline Vec3 Horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Of a unit rotation.
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// The short way round; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

inline bool IsFinite(float value) {
    return std::isfinite(value);
}
inline bool IsFinite(Vec3 v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}
inline bool IsFinite(Quat q) {
    return IsFinite(q.w) && IsFinite(Vec3{q.x, q.y, q.z});
}

/// Scales, then turns, then moves. Nested placements multiply their scales axis by axis, so nothing shears.
struct Placement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 Point(Vec3 local) const { return position + rotation * (scale * local); }
    Vec3 InversePoint(Vec3 outer) const;
    /// `outer` expressed inside this placement, so that `*this * Relative(outer)` is `outer`.
    Placement Relative(const Placement& outer) const;
    Mat4 Matrix() const;

    Placement operator*(const Placement& inner) const {
        return {Point(inner.position), rotation * inner.rotation, scale * inner.scale};
    }
};

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vec3 min{INFINITE};
    Vec3 max{-INFINITE};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Transformed(const Placement& placement) const;
};

/// On the screen and in the UI the origin is the lower left corner, and y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = FORWARD;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace kelmar
