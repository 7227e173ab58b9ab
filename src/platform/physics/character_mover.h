#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace kelmar {

/// In metres and degrees, whatever the object's scale and rotation.
struct MoverSettings {
    float radius = 0.3f;
    /// With the contact offset, this holds the capsule's centre 0.92 above the ground.
    float height = 1.82f;
    /// Of the capsule, from the object's position.
    Vec3 center{0};
    float stepHeight = 0.3f;
    float slopeLimit = 45;
};

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, follows the ground down them, and
/// stands still on them. It meets the solid colliders on the layers that collide with its own, but for those on its
/// object or below it. Queries and triggers see it as a collider. Its object may be placed directly at any time.
class CharacterMover final : public Collider {
public:
    explicit CharacterMover(const MoverSettings& shape = {}) : settings(shape) {}

    /// Moves the object as far as it can. Gravity is the caller's. Does nothing while disabled, and refuses with a log
    /// line what is not finite.
    void Move(Vec3 displacement);
    /// The last move alone, as far as it went, divided by the frame time.
    Vec3 Velocity() const { return velocity; }
    /// Its last move up or down left it standing on something.
    bool IsGrounded() const { return footing.has_value(); }
    const MoverSettings& Settings() const { return settings; }

    ColliderShape WorldShape() const override;
    bool IsPartOfFigure() const override { return true; }

private:
    Capsule WorldCapsule() const;

    MoverSettings settings;
    Vec3 velocity{0};
    /// How far above the capsule's lowest point it is supported: more than 0 on a slope or on the edge of a step.
    std::optional<float> footing;
};

} // namespace kelmar
