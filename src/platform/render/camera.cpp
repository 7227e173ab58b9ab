#include "platform/render/camera.h"

#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace kelmar {

Mat4 CameraSettings::Projection(float aspect) const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(Radians(fieldOfView) / 2);
    const float depth = farClip - nearClip;
    Mat4 projection{0};
    projection[0][0] = 1 / (halfHeight * aspect);
    projection[1][1] = 1 / halfHeight;
    if (orthographic) {
        projection[2][2] = 2 / depth;
        projection[3] = {0, 0, -(farClip + nearClip) / depth, 1};
    } else {
        projection[2] = {0, 0, (farClip + nearClip) / depth, 1};
        projection[3][2] = -2 * farClip * nearClip / depth;
    }
    return projection;
}

Ref<Camera> Camera::Main(const World& world) {
    for (const Ref<Object>& object : world.FindAllByTag(MAIN_TAG))
        if (const Ref<Camera> camera = object->Get<Camera>(); camera && camera->IsEnabled()) return camera;
    return {};
}

void Camera::OnEnable() {
    if (auto* renderer = GetWorld().TryUse<Renderer>()) renderer->cameras.push_back(this);
}

void Camera::OnDisable() {
    if (auto* renderer = GetWorld().TryUse<Renderer>()) std::erase(renderer->cameras, this);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Rect area = ViewportPixels();
    const Mat4 projection = Projection(area.Size().x / area.Size().y);
    const Vec2 offset = (point - area.Center()) * 2.0f / area.Size() / Vec2{projection[0][0], projection[1][1]};
    const Vec3 start{orthographic ? offset : offset * nearClip, nearClip};
    const Object& eye = GetObject();
    return {eye.Position() + eye.Rotation() * start,
            eye.Rotation() * (orthographic ? FORWARD : Normalized(Vec3{offset, 1}))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Rect area = ViewportPixels();
    const Vec3 local = Inverse(GetObject().Rotation()) * (point - GetObject().Position());
    const Vec4 clip = Projection(area.Size().x / area.Size().y) * Vec4(local, 1);
    const Vec2 fromCenter = clip.w == 0 ? Vec2{0} : Vec2(clip) / clip.w;
    return {area.Center() + fromCenter * area.Size() * 0.5f, local.z};
}

Rect Camera::ViewportPixels() const {
    const Vec2 window = GetWorld().Use<Screen>().NativeSize().ToVec2();
    return {viewport.min * window, viewport.max * window};
}

} // namespace kelmar
