#pragma once

#include <vector>

#include "platform/core/object.h"

namespace kelmar {

struct Lens {
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.05f;
    float farClip = 1000;
};

/// An arm from the followed point over a shoulder to a hand, with the camera behind the hand. In metres.
struct ThirdPersonFollow {
    /// Seconds to catch up with the followed point, sideways, upwards and forwards.
    Vec3 damping{0};
    /// From the followed point; turns with its heading but not with its pitch.
    Vec3 shoulderOffset{0.5f, 0, 0};
    /// From the shoulder up to the hand; tilts with the pitch.
    float verticalArmLength = 0.4f;
    /// 0 is the left shoulder, 1 the right one, 0.5 between them.
    float cameraSide = 1;
    float cameraDistance = 1;
    /// How far it stays from obstacles on `obstacleLayers`. Triggers and figures are none.
    float cameraRadius = 0.1f;
    LayerMask obstacleLayers = ALL_LAYERS;
};

/// A jolt of the view: out along a direction, back past the middle, and still again.
struct ShakeShape {
    /// Metres, for a velocity of length 1; a negative one kicks against the velocity.
    float distance = -0.03f;
    /// Degrees that the view tips up at the same time.
    float pitch = 0.25f;
    float seconds = 0.18f;
};

/// Works out where a camera should be. A `CameraBrain` puts a real one there.
class VirtualCamera final : public Component {
public:
    /// The view looks the way this object does. Without one, the virtual camera stays where it is.
    Ref<Object> follow;
    ThirdPersonFollow thirdPerson;
    Lens lens;

    /// Jolts add up. A velocity that is not finite is refused with a log line.
    void Shake(Vec3 velocity, const ShakeShape& shape);

    /// For the brain, once a frame: moves its own object, and returns that placement with the shake added.
    Placement Advance(float deltaTime);

private:
    struct Jolt {
        Vec3 velocity;
        ShakeShape shape;
        float age = 0;
    };

    void Follow(const Object& target, float deltaTime);
    Vec3 Unobstructed(Vec3 from, Vec3 to, float radius, float& shortening, float deltaTime) const;

    Ref<Object> followedLast;
    Vec3 lastRoot{0};
    /// How far the arm trails the followed point, in the frame of its heading.
    Vec3 lag{0};
    /// Metres by which obstacles have pushed the hand, and the camera behind it, in.
    float handShortening = 0;
    float cameraShortening = 0;
    std::vector<Jolt> jolts;
};

} // namespace kelmar
