/*
 * Computes a camera's projection and keeps the renderer's list of enabled cameras, which each one
 * joins and leaves by itself.
 */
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
        // Depth runs from -1 at the near plane to 1 at the far one, so the two planes must differ.
        projection[2][2] = 2 / depth;
        projection[3] = {0, 0, -(farClip + nearClip) / depth, 1};
    } else {
        // The last 1 puts the distance along +z into w, by which the rest is divided: at
        // `nearClip`, z becomes -nearClip and the quotient -1.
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

} // namespace kelmar
