#include "platform/render/photo.h"

namespace kelmar {
namespace {

constexpr float MARGIN = 1.06f;
/// Towards the light, as the camera sees it.
constexpr Vec3 KEY_LIGHT{-0.55f, 0.6f, -0.6f};
constexpr Color DAYLIGHT{1.08f, 1.08f, 1.08f};

} // namespace

PhotoSetup FrameSubject(const Bounds& subject, Vec3 direction, PixelSize size) {
    const Bounds box = subject.IsEmpty() ? Bounds{Vec3{-1}, Vec3{1}} : subject;
    const Vec3 forward = Normalized(direction);
    const Quat rotation = LookRotation(forward, std::abs(forward.y) > 0.999f ? FORWARD : UP);
    const auto extentAlong = [&](Vec3 axis) { return Dot(glm::abs(rotation * axis), box.Size()); };
    const float aspect = size.ToVec2().x / size.ToVec2().y;
    // Room before and behind, so that a close-up does not cut off what stands round it.
    const float distance = extentAlong(FORWARD) + 2;

    PhotoSetup setup{.size = size, .from = {box.Center() - forward * distance, rotation}};
    setup.camera.orthographic = true;
    setup.camera.orthographicSize = std::max({extentAlong(UP), extentAlong(RIGHT) / aspect, 0.001f}) / 2 * MARGIN;
    setup.camera.farClip = distance * 2;
    setup.camera.background = Background::Color;
    setup.camera.backgroundColor = {0, 0, 0, 0};
    setup.camera.ownAtmosphere = Atmosphere{DAYLIGHT, MakeAsset(Sky{.sunDirection = rotation * KEY_LIGHT})};
    return setup;
}

} // namespace kelmar
