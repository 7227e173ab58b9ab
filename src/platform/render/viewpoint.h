#pragma once

#include <array>

#include "platform/input/screen.h"
#include "platform/render/camera.h"

namespace kelmar {

/// A camera at the moment at which it draws.
struct Viewpoint {
    /// `rangeFactor` stretches every visible range.
    Viewpoint(const CameraSettings& settings, const Placement& placement, PixelSize pixels, float rangeFactor = 1);

    /// False only when nothing of the sphere or the box is in view.
    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Bounds& bounds) const;
    /// Metres in front of the camera.
    float DepthOf(Vec3 point) const { return Dot(point - position, forward); }
    /// The share of the view's height that one metre takes at that distance.
    float ShareOfHeight(float distance) const;
    /// The distance that decides a level of detail: things are nearer through a scope.
    float DetailDistance(Vec3 point) const { return Distance(point, position) * detailScale; }
    float Aspect() const { return size.ToVec2().x / size.ToVec2().y; }

    const CameraSettings& camera;
    PixelSize size;
    Vec3 position;
    Quat rotation;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 worldToClip;

private:
    /// Facing inwards, with unit normals.
    std::array<Vec4, 6> planes;
    float shareAtOneMetre;
    float detailScale;
};

} // namespace kelmar
