#pragma once

#include "platform/core/math.h"

namespace kelmar {

/// Two bones with a hinge between them, such as an arm.
struct TwoBones {
    /// From the top to the joint in the upper bone's space, and from the joint to the tip in the lower bone's.
    Vec3 upper;
    Vec3 lower;
    /// Where the joint points, in either bone's space.
    Vec3 jointSide;

    struct Rotations {
        Quat upper;
        Quat lower;
    };

    /// Brings the tip as near as it comes to `target`, with the joint pointing along `jointDirection` as far as it
    /// can. `target` is seen from the top of the limb, and the rotations are in the same space.
    Rotations Reach(Vec3 target, Vec3 jointDirection) const;
    /// `lowerRotation`, rolled half way to `tipRotation` as a forearm follows its hand.
    Quat RollWithTip(Quat lowerRotation, Quat tipRotation) const;
};

} // namespace kelmar
