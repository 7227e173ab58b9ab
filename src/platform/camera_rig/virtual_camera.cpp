#include "platform/camera_rig/virtual_camera.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace kelmar {
namespace {

/// What is left of a lag after its damping time.
constexpr float CAUGHT_UP = 0.01f;
/// A followed point that jumps farther in one frame was placed anew, and the camera cuts to it.
constexpr float LONGEST_FOLLOWED_JUMP = 5;
/// An obstacle pushes the camera in at once; it takes this long to come out again.
constexpr float RECOVERY_SECONDS = 0.4f;
/// The hand keeps a little more room than the camera, whose sweep must not start inside a wall.
constexpr float HAND_RADIUS_FACTOR = 1.1f;

float Remainder(float dampingSeconds, float deltaTime) {
    return dampingSeconds > 0 ? std::pow(CAUGHT_UP, deltaTime / dampingSeconds) : 0;
}

/// Rises to about 1 early in 0..1, swings back a little past 0, and ends there.
float JoltStrength(float t) {
    constexpr float PEAK = 0.6f;
    return std::sin(2 * PI * t) * (1 - t) * (1 - t) / PEAK;
}

} // namespace

void VirtualCamera::Shake(Vec3 velocity, const ShakeShape& shape) {
    if (!IsFinite(velocity)) {
        Log::Warning("A camera shake that is not finite was refused");
        return;
    }
    jolts.push_back({velocity, shape});
}

Placement VirtualCamera::Advance(float deltaTime) {
    if (follow) Follow(*follow, deltaTime);
    followedLast = follow;

    for (Jolt& jolt : jolts) jolt.age += deltaTime;
    std::erase_if(jolts, [](const Jolt& jolt) { return jolt.age >= jolt.shape.seconds; });
    Placement view = GetObject().WorldPlacement();
    for (const Jolt& jolt : jolts) {
        const Vec3 push = jolt.velocity * JoltStrength(jolt.age / jolt.shape.seconds);
        view.position += push * jolt.shape.distance;
        view.rotation *= AngleAxis(-Dot(push, Normalized(jolt.velocity)) * jolt.shape.pitch, RIGHT);
    }
    return view;
}

void VirtualCamera::Follow(const Object& target, float deltaTime) {
    const ThirdPersonFollow& rig = thirdPerson;
    const Vec3 root = target.Position();
    const Quat aim = target.Rotation();
    // The right axis stays level however steeply the target looks up or down.
    const Quat heading = LookRotation(Cross(target.Right(), UP));

    if (follow != followedLast || Distance(root, lastRoot) > LONGEST_FOLLOWED_JUMP) {
        lag = Vec3{0};
        handShortening = cameraShortening = 0;
    } else {
        lag += Inverse(heading) * (lastRoot - root);
        for (int axis = 0; axis < 3; ++axis) lag[axis] *= Remainder(rig.damping[axis], deltaTime);
    }
    lastRoot = root;

    const Vec3 shoulder = rig.shoulderOffset * Vec3{Lerp(-1.0f, 1.0f, rig.cameraSide), 1, 1};
    const Vec3 freeHand = root + heading * (shoulder + lag) + aim * UP * rig.verticalArmLength;
    const Vec3 hand = Unobstructed(root, freeHand, rig.cameraRadius * HAND_RADIUS_FACTOR, handShortening, deltaTime);
    const Vec3 behind = hand - aim * FORWARD * rig.cameraDistance;
    GetObject().SetPositionAndRotation(Unobstructed(hand, behind, rig.cameraRadius, cameraShortening, deltaTime), aim);
}

Vec3 VirtualCamera::Unobstructed(Vec3 from, Vec3 to, float radius, float& shortening, float deltaTime) const {
    const float length = Distance(from, to);
    const Ray arm{from, Normalized(to - from)};
    const Physics& physics = GetWorld().Use<Physics>();
    float free = length;
    // The sphere passes over a wall that it starts in, as in a tight corner; the bare ray still finds that.
    if (const auto hit = physics.SphereCast(arm, radius, free, thirdPerson.obstacleLayers, Among::Obstacles))
        free = hit->distance;
    if (const auto hit = physics.Raycast(arm, free, thirdPerson.obstacleLayers, Among::Obstacles))
        free = std::max(hit->distance - radius, 0.0f);
    shortening = std::clamp(shortening * Remainder(RECOVERY_SECONDS, deltaTime), length - free, length);
    return arm.At(length - shortening);
}

} // namespace kelmar
