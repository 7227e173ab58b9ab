#include "platform/render/photo.h"

namespace kelmar {
namespace {

constexpr float MARGIN = 1.06f;
/// Towards the light, as the camera sees it.
constexpr Vec3 KEY_LIGHT{-0.55f, 0.6f, -0.6f};
constexpr Color DAYLIGHT{1.08f, 1.08f, 1.08f};

Quat RotationAlong(Vec3 direction) {
    return LookRotation(direction, std::abs(Normalized(direction).y) > 0.999f ? FORWARD : UP);
}

/// `seen` is the subject's box along the camera's own axes.
PhotoSetup Frame(const Bounds& seen, Quat rotation, PixelSize size) {
    const Bounds box = seen.IsEmpty() ? Bounds{Vec3{-1}, Vec3{1}} : seen;
    const float aspect = size.ToVec2().x / size.ToVec2().y;
    // Room before and behind, so that a close-up does not cut off what stands round it.
    const float distance = box.Size().z + 2;

    PhotoSetup setup{.size = size, .from = {rotation * (box.Center() - FORWARD * distance), rotation}};
    setup.camera.orthographic = true;
    setup.camera.orthographicSize = std::max({box.Size().y, box.Size().x / aspect, 0.001f}) / 2 * MARGIN;
    setup.camera.farClip = distance * 2;
    setup.camera.background = Background::Color;
    setup.camera.backgroundColor = {0, 0, 0, 0};
    setup.camera.ownAtmosphere = Atmosphere{DAYLIGHT, MakeAsset(Sky{.sunDirection = rotation * KEY_LIGHT})};
    return setup;
}

} // namespace

PhotoSetup FrameSubject(const Bounds& subject, Vec3 direction, PixelSize size) {
    const Quat rotation = RotationAlong(direction);
    return Frame(subject.IsEmpty() ? subject : subject.Transformed({.rotation = Inverse(rotation)}), rotation, size);
}

PhotoSetup FrameSubject(std::span<const PlacedMesh> subject, Vec3 direction, PixelSize size) {
    const Quat rotation = RotationAlong(direction);
    std::vector<PlacedMesh> turned(subject.begin(), subject.end());
    for (PlacedMesh& each : turned) each.placement = Placement{.rotation = Inverse(rotation)} * each.placement;
    return Frame(BoundsOf(turned), rotation, size);
}

} // namespace kelmar
