#pragma once

#include "content/kit/clip_posture.h"

namespace kelmar::content {

/// A walk or a run on the spot, whose planted foot goes back exactly as fast as the figure is to go forward.
/// The left foot lands at phase 0, and the right one at 0.5.
struct Gait {
    /// Metres a second, to the right and forwards.
    Vec2 velocity{0};
    /// Seconds for two steps.
    float period = 1;
    /// The part of the period for which a foot is down. Below a half, it is a run.
    float duty = 0.6f;
    /// Metres by which a foot rises.
    float lift = 0.06f;
    /// Metres between the two feet's tracks.
    float track = 0.17f;
    /// Metres by which the hips rise and sink about their height, and swing to either side.
    float bob = 0.02f;
    float sway = 0.02f;
    /// Degrees to the right in which the hips and the feet point.
    float heading = 0;
    /// Degrees by which the pelvis follows the legs, and by which the chest turns against them.
    float hipSwing = 7;
    float chestSwing = 5;
    /// 0..1: how badly the right leg is dragged.
    float limp = 0;

    /// A natural period, duty, lift and bob for this velocity.
    static Gait At(Vec2 velocity);

    /// 0 for a walk, 1 for a full run.
    float Running() const;
    /// -1..1: how far this side's leg is ahead of the other.
    float Lead(Side side, float phase) const;
    /// `body` with its legs striding and its trunk moving in time; the arms are left as they are.
    Posture Stride(Posture body, float phase) const;
};

} // namespace kelmar::content
