#pragma once

#include "content/people/clips/human_stances.h"

namespace kelmar::content {

// The whole body.

AnimationClip IdleClip(Stance stance, Bearing bearing);
/// Two steps or two pulls at `velocity`: metres a second, to the right and forwards.
AnimationClip MoveClip(Stance stance, Bearing bearing, Vec2 velocity);
AnimationClip JumpClip(Bearing bearing);
AnimationClip LieDownClip(Bearing bearing);
AnimationClip GetUpClip(Bearing bearing);

// For the layers above it.

/// The knife drawn back, as the strikes begin.
AnimationClip GuardClip();
AnimationClip SlashClip();
AnimationClip ChopClip();
/// With the left hand, since the right one keeps the weapon.
AnimationClip ThrowClip();
/// The right hand goes to the hip, arrives after `seconds`, and comes away again.
AnimationClip ReachForHolsterClip(float seconds);

} // namespace kelmar::content
