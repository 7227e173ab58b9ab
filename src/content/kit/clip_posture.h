#pragma once

#include <array>
#include <functional>

#include "content/kit/clip_keys.h"
#include "content/people/skeleton.h"

namespace kelmar::content {

/// An attitude is (lean, twist, tilt) in degrees: forwards, to the right about the part's own length, and to the left.
Quat FromAttitude(Vec3 attitude);

/// Degrees from hanging straight down beside the chest, the same for either arm.
struct ArmAngles {
    float forward = 0;
    float out = 8;
    /// Turns the bent forearm across the body.
    float inward = 0;
    float elbow = 10;
    /// Turns the palm from the body to the back.
    float roll = 0;
    /// Bends the hand towards its palm, and towards its little finger.
    float flex = 0;
    float drop = 0;
};

/// A whole figure as an animator would set it: the trunk by its attitudes in the figure's space, and the feet by
/// where they stand. Feet stay put when two postures are blended.
struct Posture {
    struct Leg {
        Vec3 ankle{0};
        Quat foot;
        /// Degrees, upwards.
        float toes = 0;
        Vec3 knee = FORWARD;
    };

    /// Local rotations, but the upper arm's is from the chest, so that a shrug does not swing it.
    struct Arm {
        Quat collar, upper, forearm, hand;
        /// Degrees.
        float fist = 30;
    };

    /// Upright, with the arms hanging.
    Posture();

    Leg& LegOf(Side side) { return legs[static_cast<size_t>(side)]; }
    Arm& ArmOf(Side side) { return arms[static_cast<size_t>(side)]; }

    /// Stands a foot at (x, z), its toes `heading` degrees to the right. `roll` degrees raise the heel, or below zero
    /// the toes, while the other end stays on the ground.
    Posture& Plant(Side side, Vec2 place, float heading, float roll = 0);
    Posture& Swing(Side side, const ArmAngles& angles);
    /// Degrees.
    Posture& Shrug(Side side, float up, float forward);
    /// Puts a hand round a handle in the figure's space. Set the trunk and the shrug first.
    Posture& Hold(Side side, const Placement& handle, Vec3 elbowDirection);
    Posture& Clench(float degrees);

    /// Of `Bone::Spine2`, in the figure's space.
    Placement ChestPlacement() const;
    Posture Mirrored() const;
    /// Every bone's local rotation.
    std::array<Quat, BONE_COUNT> Solve() const;

    Vec3 hips = RestPosition(Bone::Hips);
    Vec3 pelvis{0};
    Vec3 chest{0};
    Vec3 head{0};
    /// Added to the neck, which otherwise lies half way between the chest and the head.
    Vec3 neck{0};
    std::array<Leg, 2> legs;
    std::array<Arm, 2> arms;
};

Posture Between(const Posture& from, const Posture& to, float t);

/// A loop of `seconds`; `postureAt` is asked for `steps` phases from 0 to 1.
AnimationClip BakeCycle(float seconds, const std::function<Posture(float)>& postureAt, int steps = 32);
/// Plays once, up to the last key.
AnimationClip BakeKeys(const Keyframes<Posture>& keys);

/// The sine of a phase that goes round once from 0 to 1.
inline float Wave(float phase) {
    return std::sin(2 * PI * phase);
}

} // namespace kelmar::content
